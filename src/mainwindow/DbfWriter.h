#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// A small writer of dBase III table files (character fields only), the
// format spreadsheets and word processors import as "dbf".
namespace mb::mainwindow {

struct DbfField {
    QString name;  // at most 10 characters; stored upper case
    int width = 1; // 1 to 254
};

class DbfWriter {
public:
    // Throws std::invalid_argument for a bad name or width.
    explicit DbfWriter(QVector<DbfField> fields, QDate date = QDate::currentDate());

    // One record; missing values are blank, longer ones are cut to the width.
    void append(const QStringList& values);
    int count() const { return int(records_.size()); }
    const QVector<DbfField>& fields() const { return fields_; }

    int headerLength() const { return 32 + 32 * int(fields_.size()) + 1; }
    int recordLength() const;

    // The whole file: header, field descriptors, 0x0D, records, 0x1A.
    QByteArray bytes() const;
    // Writes the file whole or not at all (an existing file is replaced
    // only once the new one is complete); false with a reason.
    bool save(const QString& file, QString* error = nullptr) const;

private:
    QVector<DbfField> fields_;
    QDate date_;
    QVector<QByteArray> records_;
};

// Text in the Windows ANSI code page that dbf readers assume (language
// driver 0x03), composed first; a letter the code page lacks becomes its base
// letter, and characters with no place and no base letter become "?".
QByteArray toAnsi(const QString& text);

} // namespace mb::mainwindow
