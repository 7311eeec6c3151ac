#pragma once

#include <QDate>
#include <QString>

// The date a photo was taken, from the photo file itself.
namespace mb::photostore {

// "2019:06:30 14:02:11" as a date: at least ten characters whose 5th and 8th
// are colons, with a real calendar date in them; the null date otherwise.
QDate parseExifDate(const QString& value);

// The camera's date: Exif.Photo.DateTimeOriginal, then Exif.Image.DateTime
// (each only when it reads as a date). The null date for a missing file, a
// file that is not a picture, or neither date; never a message.
QDate getPicDate(const QString& file);

// What a photo row records: the date and picmethod, "1" for a date from the
// photo, "2" for the file's last-modified date, "" when there is neither.
struct DateTaken {
    QDate date;
    QString picmethod;
};

// getPicDate, else the file's last-modified date.
DateTaken dateTaken(const QString& file);

} // namespace mb::photostore
