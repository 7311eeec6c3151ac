#pragma once

#include <QString>
#include <QVector>

namespace mb {
class Prompter;
class Session;
} // namespace mb

// A placed photo's one link (a plant with its specimen, or a garden area),
// what the composer shows of it, and the photo's links in the photo store
// from which a text can be composed.
namespace mb::webprojects {

struct ComposerPhoto;

// The selection step's lines and which link buttons are available.
struct LinkView {
    bool linkShown = false;
    QString linkLine;
    QString photoLine;
    QString fileLine;
    bool link = false, unlink = false, compose = false, showLinks = false;
};
LinkView linkView(const Session& s, const ComposerPhoto& photo);

// One library link of a photo: a plant (optionally one specimen) or a garden area.
struct PhotoLink {
    qint64 picno = 0;
    qint64 plantno = 0;
    qint64 specimenno = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    bool isPlant() const { return plantno > 0; }
};
// The photo's plant links, then its garden-area links, in their tags' order.
QVector<PhotoLink> photoLinks(const Session& s, qint64 picno);

// The chooser's list: each line with the index of its link; links whose
// plant, gardener or area is gone are told once each and left out; a
// plant's specimen gives a second line for the same link.
struct ChooserLine {
    QString text;
    int link = -1; // -1 for the "No valid links" line
};
inline const QString kNoValidLinks = QStringLiteral("No valid links");
QVector<ChooserLine> chooserLines(const Session& s, Prompter& prompter, const QVector<PhotoLink>& links);

// The project row takes a plant link: when the plant has no library link to
// the photo, one is appended (one place after its last; main only as its
// first). One transaction.
bool linkToPlant(Session& s, Prompter& prompter, const ComposerPhoto& photo, qint64 plantno);
// The project row takes a link as it is (an area, or a chosen link).
bool setProjectLink(Session& s, Prompter& prompter, const ComposerPhoto& photo, const PhotoLink& link);
// Asks, then clears the project row's link; the library links stay.
bool unlink(Session& s, Prompter& prompter, const ComposerPhoto& photo);

} // namespace mb::webprojects
