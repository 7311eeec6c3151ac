#pragma once

#include "frame/Session.h"

#include <QString>

namespace mb {
class Prompter;
}

// The profile's reviews of a plant: every review kept for it, the reviewers
// of a kind that have a title, their titles, and adding or changing one
// review. A plant has at most one review per reviewer and title.
namespace mb::profile {

// Reviewer kinds: 'G' gardeners, 'S' suppliers (profiles P and B), 'O' others.
QString defaultTitleText(QChar kind);
// The kind letter the reviewers screen is opened with ('G', 'P', 'O').
QString reviewersScreenKind(QChar kind);

// Review lines: text, key the review's record, more {revuer, revucd, the
// title's flag}; "None" keyed initno when the plant has none.
PickList reviewLines(const Session& s, qint64 plantno);

// Reviewers of the kind that have at least one title: text, key grno, more
// {profilecd}; "No Reviewers- Click the WW button" keyed initno when none.
PickList reviewersOf(const Session& s, QChar kind);

// The reviewer's titles by title number: text, key the title's record, more
// {flag, revucd}; one line `defaultText` keyed initno when it has none.
PickList reviewTitles(const Session& s, qint64 revuer, const QString& defaultText);

QString reviewNotes(const Session& s, qint64 recno);

enum class ReviewStop { None, ReadOnly, NoReviewer, Exists, NoReview };

struct ReviewAdded {
    ReviewStop stop = ReviewStop::None;
    qint64 recno = 0;
    bool added() const { return stop == ReviewStop::None; }
};

// Add Review: refused on a read-only database, without a reviewer, or when
// the plant has a review of this reviewer and title. The review takes the
// title's supply flag. The message after it is the caller's.
ReviewAdded addReview(const Session& s, Prompter& prompter, qint64 plantno, const PickRow& reviewer,
                      const PickRow& title, const QString& notes);

// Save Changes of the selected line: its notes and its title's flag. The
// placeholder line has no review and is refused.
ReviewStop changeReview(const Session& s, Prompter& prompter, const PickRow& line, const QString& notes);

} // namespace mb::profile
