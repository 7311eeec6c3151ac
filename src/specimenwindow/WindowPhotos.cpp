/*
 * Supplies the specimens window with the chosen plant's photo and with the text of its printed
 * list. Both photo functions go from plant number to the plant's main link, and from the link's
 * picno to the photo record. They differ in that windowPicture gives up silently, while
 * mainPhotoToShow tells the user why and may write the mark. An empty optional means there is
 * nothing to show or print.
 */
#include "specimenwindow/WindowPhotos.h"

#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "plantdata/MainPhoto.h"
#include "plantdata/PlantNames.h"
#include "plantdata/Settings.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

namespace mb::specimenwindow {

std::optional<photostore::PhotoRecord> windowPicture(const Session& s, qint64 plantno)
{
    const std::optional<plantdata::MainLink> link = plantdata::mainLink(s.data(), plantno);
    if (!link)
        return std::nullopt;
    std::optional<photostore::PhotoRecord> photo = photostore::readPhoto(s, link->picno);
    if (!photo)
        return std::nullopt;
    // The flag is compared trimmed and in upper case, so a stored " e" is turned away just as "E"
    // is.
    const QString flag = photo->oleflag.trimmed().toUpper();
    if (flag == QLatin1String("E") || flag == QLatin1String("W"))
        return std::nullopt;
    return photo;
}

std::optional<ShownPhoto> mainPhotoToShow(const Session& s, Prompter& p, qint64 plantno)
{
    const db::Database& db = s.data();
    const std::optional<plantdata::MainLink> link = plantdata::mainLink(db, plantno);
    const QString warning = QStringLiteral("Warning");
    if (!link) {
        p.message(QStringLiteral("No photos found for this PLANT"), warning, Icon::Question);
        return std::nullopt;
    }
    // An unmarked link is still shown on a database that cannot be written, but then without the
    // message, since no mark is set. The mark is written before the photo record is read, so it
    // stays even when that record turns out to be missing.
    if (!link->marked && writable(s)) {
        p.message(QStringLiteral("MAIN photo set to first photo for this PLANT"), warning, Icon::Question);
        plantdata::markMain(db, *link);
    }
    std::optional<photostore::PhotoRecord> photo = photostore::readPhoto(s, link->picno);
    if (!photo) {
        p.message(QStringLiteral("Record not found in PICHEADS"), warning, Icon::Question);
        return std::nullopt;
    }
    return ShownPhoto{link->plantpicRecno, *photo};
}

QStringList printRows(const QStringList& lines)
{
    QStringList out;
    out.reserve(lines.size());
    // A line of 250 characters keeps its first 200, and a shorter one passes unchanged, so rows
    // and lines match one to one.
    for (const QString& l : lines)
        out << l.left(200);
    return out;
}

std::optional<QString> printHeading(Session& s, Prompter& p, const WindowState& st)
{
    const bool gardener = st.grno() != 0;
    const bool area = st.gnareacd() != 0;
    const QString grname = textAt(s.gr, s.grindx).trimmed();
    // Set before any check, so the session's flow holds this gardener number even when the heading
    // is refused below.
    s.flow().grno = st.grno();
    const View v = st.view();
    if (v == View::SPxGA) {
        // The hint names just what is lacking: with gardener 5 and area 0 it asks for a Garden
        // Area only. An empty hint means both are chosen.
        const QString hint = !gardener && !area ? QStringLiteral("Select a Gardener and a Garden Area")
                             : !gardener        ? QStringLiteral("Select a Gardener")
                             : !area            ? QStringLiteral("Select a Garden Area")
                                                : QString();
        if (!hint.isEmpty()) {
            p.message(hint, QStringLiteral("Hint"), Icon::Exclamation);
            return std::nullopt;
        }
        return grname + QStringLiteral(" - ") + textAt(s.area, s.areaindx).trimmed();
    }
    if (v != View::SPxGe && v != View::SPxSp && v != View::SPxPl)
        return grname;
    const QString genus = s.plant(QStringLiteral("genus")).toString().trimmed();
    if (v == View::SPxPl) {
        plantdata::NameSwitches sw;
        sw.colour = true;
        sw.group = true;
        return QStringLiteral("Specimens for Plant:- ") +
               plantdata::getPlname(s.data(), s.plant(QStringLiteral("plantno")).toLongLong(), sw,
                                    plantdata::NamePreferences::from(s),
                                    plantdata::SubspeciesTypes::load(s.data()))
                   .trimmed();
    }
    // Reached by the genus and species views alone; without a genus both fall back to the plant's
    // common name.
    if (genus.isEmpty())
        return QStringLiteral("Specimens for :- ") + s.plant(QStringLiteral("comname")).toString().trimmed();
    QString text = QStringLiteral("Specimens for Species:- ") + genus;
    if (v == View::SPxSp)
        text += QLatin1Char(' ') + s.plant(QStringLiteral("species")).toString().trimmed();
    return text;
}

} // namespace mb::specimenwindow
