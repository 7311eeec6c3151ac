// The plant photo manager's Web Options: choosing the web project and
// placing the current photo in it.
#include "frame/Session.h"
#include "frame/screens/ShortcutMenu.h"
#include "plantphotos/WebPlacement.h"
#include "plantphotos/screens/PhotoMenuPrompts.h"
#include "plantphotos/screens/PlantPhotosScreen.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/screens/BuilderContract.h"
#include "webprojects/screens/PhotoPlaceContract.h"
#include "webprojects/screens/WebProjectListContract.h"

namespace mb {

// Leaving the list without a choice keeps the project that was set before.
void PlantPhotosScreen::chooseProject()
{
    const WebProjectListContract::Result r = openChild<WebProjectListContract>(
        QStringLiteral("GETPROJNO"), {QStringLiteral("ZK604"), callerGrno_, callerGnareacd_});
    if (r.chosen())
        projno_ = r.projno;
}

// Settles the photo and the project first, then offers the menu and acts on the line picked. The
// choice numbers are places in the prompts from webOptionPrompts, so the two must change together.
void PlantPhotosScreen::webOptions()
{
    const db::Database& db = session().data();
    if (list_.lines.isEmpty()) {
        prompter().message(QStringLiteral("Select an Image"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    // A copy, so the link below keeps its details even if list_ is rebuilt while the menu or a
    // child screen is open. With no current row the first line is taken.
    const plantphotos::PhotoLine chosen = list_.lines.at(std::max(line(), 1) - 1);
    const std::optional<plantphotos::ShownPhoto> photo = plantphotos::shownPhoto(db, chosen.picno);
    if (!photo) {
        prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    if (photo->kind == u"W") {
        prompter().message(QStringLiteral("Cannot add Internet photos to Web Projects"),
                           QStringLiteral("Warning"), Icon::Question);
        return;
    }
    QString project = QStringLiteral("Web Project Selected:- NONE");
    if (projno_ > 0) {
        // projno_ can outlive its project. Setting it to 0 then lets the menu open with NONE and
        // without the project lines.
        if (const std::optional<QString> code = plantphotos::projectCode(db, projno_)) {
            project = QStringLiteral("Web Project Selected:- ") + *code;
        } else {
            prompter().message(QStringLiteral("Web Project Header details not found"),
                               QStringLiteral("Warning"), Icon::Question);
            projno_ = 0;
        }
    }
    const QStringList prompts = plantphotos::webOptionPrompts(project, false, projno_ > 0);
    const int choice = menu_->showMenu(prompts);
    if (choice == 1) {
        chooseProject();
    } else if (choice == 3) {
        if (projno_ == 0) {
            prompter().message(QStringLiteral("Select (or Add and select) a Web Project in the next screen"),
                               QStringLiteral("Help"), Icon::Information);
            chooseProject();
        }
    } else if (choice >= 5 && projno_ > 0) { // the project lines stand only with a project
        // The page number is filled in below for choice 5, once the child screen has given one.
        plantphotos::PlacedLink link{projno_, 0, plantno_, chosen.specimenNo, chosen.picno, photo->recno};
        if (choice == 5) {
            // The last page is offered again only within its own project: after page 7 in project
            // 3, project 3 starts at 7 and project 4 at 0.
            const qint64 page = lastProjno_ == projno_ && lastPageNo_ > 0 ? lastPageNo_ : 0;
            const PhotoPlaceContract::Result r = openChild<PhotoPlaceContract>(
                QStringLiteral("GETSEQNO"), {QStringLiteral("ZK604"), projno_, page});
            // No page came back, so nothing is placed and the remembered page stays.
            if (r.wsPageNo == 0)
                return;
            lastProjno_ = projno_;
            lastPageNo_ = r.wsPageNo;
            link.wsPageNo = r.wsPageNo;
            plantphotos::placeInProject(session(), prompter(), link,
                                        r.before ? plantphotos::Where::Before : plantphotos::Where::After,
                                        r.seq);
        } else if (choice == 6) {
            plantphotos::placeInProject(session(), prompter(), link, plantphotos::Where::Append);
        } else if (choice == 7) {
            // Checked again because the project may have been deleted while the menu was open.
            if (!plantphotos::projectCode(db, projno_)) {
                prompter().message(QStringLiteral("Web Project Header details not found"),
                                   QStringLiteral("Warning"), Icon::Question);
                return;
            }
            // Its composer starts a photo's garden-area link on the caller's
            // place, its plant finders on this plant's genus.
            BuilderContract::Args args{projno_, callerGrno_, callerGnareacd_};
            args.finderPlantno = plantno_;
            // Returning at once keeps quitsWithProgram() from running on a screen that has just
            // been closed.
            if (openChild<BuilderContract>(QStringLiteral("XXXX"), args).quitting) {
                close();
                return;
            }
            quitsWithProgram();
        }
    }
}

// Stores the project, 0 included, before the base class ends the screen; the constructor reads it
// back through rememberedProject when the screen is next opened.
void PlantPhotosScreen::done(int result)
{
    plantphotos::rememberProject(session().data(), projno_);
    Screen::done(result);
}

} // namespace mb
