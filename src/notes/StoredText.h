#pragma once

#include <QString>
#include <QVector>

// A note keeps its line breaks as they were written: carriage return and line
// feed, a carriage return alone or a line feed alone. A text box shows each of
// them as one line break. StoredText holds both forms and maps positions
// between them, so the note tools count characters of the text as stored and
// an edit in the box changes no break it did not touch.
namespace mb::notes {

class StoredText {
public:
    StoredText() = default;
    explicit StoredText(const QString& stored);

    // The text as a box shows it: every break one '\n'.
    const QString& shown() const { return shown_; }
    // The text as stored, each break as it was, new breaks as newBreak().
    QString stored() const;
    // The break that new lines get: the text's first break, or CR LF.
    const QString& newBreak() const { return newBreak_; }

    // Positions from 0. A stored position inside a CR LF maps to the break.
    int toStored(int shownPosition) const;
    int toShown(int storedPosition) const;

    // The box's text has become `shown`: the part that changed is found by
    // the text the two have in common at both ends, and only the breaks in it
    // are taken away or added (as newBreak()).
    void follow(const QString& shown);

private:
    QString shown_;
    QVector<QString> breaks_; // one per '\n' of shown_, in order
    QString newBreak_ = QStringLiteral("\r\n");
};

} // namespace mb::notes
