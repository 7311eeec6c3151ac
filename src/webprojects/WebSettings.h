#pragma once

#include <QString>

namespace mb::db {
class Database;
}

// The addresses and texts every generated site carries, shipped with the
// program (wpsetngs of the program folder). A program folder made before a
// setting was shipped reads the shipped value.
namespace mb::webprojects {

struct WebSettings {
    QString bannerUrl;   // the maker's banner in every footer
    QString gardensUrl;  // the credit of the gardens editions
    QString bonsaiUrl;   // the credit of the bonsai edition
    QString generator;   // the pages' Generator text
    QString publishBase; // where published projects live, one folder per prefix, ending with "/"

    // The credit address of an edition code ("B" bonsai, any other gardens).
    QString creditUrl(const QString& vendrelcode) const;
};

// From the program folder's rows, each missing one the shipped value; the
// shipped values alone without a program folder.
WebSettings readWebSettings(const db::Database* system);
WebSettings shippedWebSettings();

} // namespace mb::webprojects
