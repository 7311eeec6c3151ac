/*
 * Decides whether a file can be shown by asking the resize planner whether it can read it, so this
 * check and the resizing accept the same pictures.
 */
#include "photostore/PictureCheck.h"

#include "frame/Session.h"
#include "photostore/ImageTypes.h"
#include "photostore/Resize.h"
#include "plantdata/Media.h"
#include "platform/prompter/Prompter.h"

#include <QFileInfo>

namespace mb::photostore {

bool showsAsPicture(const Session& s, const QString& localFile, const QString& ftype)
{
    if (localFile.isEmpty() || !QFileInfo(localFile).isFile())
        return true;
    // Videos are passed before the planner is asked, since it takes raster pictures only.
    if (plantdata::checkIfVideo(s, ftype.trimmed()))
        return true;
    const ImageTypes types = ImageTypes::fromDatabase(s.data());
    // The limits of 1 by 1 are placeholders: only the action is looked at, and nothing is scaled
    // or written.
    return planResize(PictureSource::fromFile(localFile), 1, 1, types).action !=
           ResizePlan::Action::Unreadable;
}

bool linkAnyway(Prompter& prompter)
{
    return prompter.ask(QString::fromLatin1(kNotPictureQuestion), QStringLiteral("Confirmation Required"),
                        Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes;
}

} // namespace mb::photostore
