#pragma once

#include "frame/Session.h"
#include "photostore/PhotoPeople.h"

#include <QDate>
#include <QString>
#include <QVector>

// The rules of the photographer, location and date pickers that the photo
// linking screens share: what the type-ahead boxes list, which pick-list row
// a number chooses, and how the credit, date and location texts go into a
// photo's description with a one-step undo. Widget-free.
namespace mb::photostore {

// Lines in a composed description end with a carriage return alone.
inline constexpr QChar kLineBreak = QChar(13);

enum class InsertAt { Beginning, Bottom };

// The credit or location text put into the description: text, break, old
// description, break; or old description, break, text, break.
QString withText(const QString& description, const QString& text, InsertAt at);

// The date line put into the description, with no break after the line.
QString withDateLine(const QString& description, const QString& dateLine, InsertAt at);

// A description as a box shows it (every break one line feed) and as it is
// stored (every break a carriage return).
QString shownDescription(const QString& stored);
QString storedDescription(const QString& shown);

// The look-up boxes: fewer than two characters (blanks aside) list nothing;
// otherwise every live row whose name holds the text, case aside, by name.
QVector<photostore::Match> lookUp(const db::Database& db, photostore::PeopleKind kind, const QString& typed);

// The first row of a photographer or location pick list whose number is
// `number`, from 0; -1 when none (0 chooses nothing).
int rowOfNumber(const PickList& rows, qint64 number);
// The first row whose record number (more[0]) is `recno`; -1 when none.
int rowOfRecord(const PickList& rows, qint64 recno);

// The row chosen, when it is a real one (not beyond the list, not "None").
struct ChosenPerson {
    qint64 number = 0; // picowner or locationNo
    qint64 recno = 0;
};
std::optional<ChosenPerson> chosenPerson(const Session& s, const PickList& rows, int row);

// What a Link or Add stores for a list: 0 for no row or the placeholder.
qint64 storedNumber(const Session& s, const PickList& rows, int row);

// The description's one-step undo and which undo button shows (1 the
// photographer's, 2 the date's, 3 the location's, 0 none).
class DescriptionUndo {
public:
    void remember(const QString& description, int kind)
    {
        last_ = description;
        visible_ = kind;
    }
    // The description as it was before the last insert; hides the buttons.
    QString undo()
    {
        visible_ = 0;
        return last_;
    }
    void hide() { visible_ = 0; }
    int visible() const { return visible_; }

private:
    QString last_;
    int visible_ = 0;
};

} // namespace mb::photostore
