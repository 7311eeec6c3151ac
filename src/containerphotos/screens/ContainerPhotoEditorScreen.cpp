/*
 * Sets up the editor window for one container photo: the shared frame gets its caption, codes and
 * widget names, then the constructor builds page 1, loads the values and lists the fill's
 * specimens before showing a page. Unlinking closes the window only when the unlink call reports
 * success. The factory keeps its own copy of the services and builds a window from an argument
 * map.
 */
#include "containerphotos/screens/ContainerPhotoEditorScreen.h"

#include "containerphotos/EditorUnlink.h"
#include "frame/Session.h"
#include "photostore/PhotoRecord.h"

namespace mb::containerphotos {

namespace {

PhotoEditorFrame::Options frameOptions()
{
    PhotoEditorFrame::Options o;
    o.caption = QStringLiteral("Container Photos- ZK629S05");
    o.guideCode = QStringLiteral("UG629S0501");
    o.unlinkName = QStringLiteral("DELETE");
    o.helpName = QStringLiteral("Command3");
    o.rectListName = QStringLiteral("ONEPx");
    o.tutorial = true;
    o.placeAndSets = false;
    return o;
}

} // namespace

ContainerPhotoEditorScreen::ContainerPhotoEditorScreen(ScreenContext& context,
                                                       const ContainerPhotoEditorContract::Args& args,
                                                       const ProgramServices& services, QWidget* parent)
    : PhotoEditorFrame(context, kName, frameOptions(), args.picno, services.drives, services.menu,
                       services.links, parent),
      args_(args)
{
    // Comes before fillsplist, which writes to the list widget that buildPage1 creates.
    buildPage1(page1());
    startNotes();
    setvalues(false);
    initonep();
    fillsplist();
    // A start page other than 2 opens page 1, so 0 or 3 does as well.
    showPage(args_.startpage == 2 ? 2 : 1);
    resize(kDesignWidth + 2 * kMargin, 900);
    finishInit();
}

ContainerPhotoEditorScreen::~ContainerPhotoEditorScreen() = default;

void ContainerPhotoEditorScreen::unlink()
{
    if (unlinkContainerPhoto(session(), prompter(), names_, picno_))
        closeUnasked();
}

ScreenFactory ContainerPhotoEditorScreen::factory(const ProgramServices& services)
{
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ContainerPhotoEditorScreen>(
            context, ContainerPhotoEditorContract::Args::fromMap(args), services, parent);
    };
}

} // namespace mb::containerphotos
