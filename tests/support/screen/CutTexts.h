#pragma once

#include <QSize>
#include <QStringList>

class QListWidget;
class QWidget;

namespace mb::test {

// The texts shown cut in the visible window of `root` (its own controls and
// those of the widgets on it), one line each naming the control, its text and
// the pixels it needs beside those it has:
// - a label, check box, radio button or push button whose caption is wider
//   than the room its style gives it (a label that wraps: taller);
// - an ElidedLabel that shows its text cut in a window wider than its least
//   width: it may cut only once the window is as narrow as it goes;
// - an entry box whose placeholder is wider than the box, or whose text is
//   wider and does not show its start while the box has no focus;
// - an entry box named in `wholeBoxes` (one that shows a caption or a count,
//   not a stored text that may be longer than any box) whose text is wider;
// - a read-only text box with its scroll bars off whose text does not fit.
QStringList cutTexts(const QWidget& root, const QStringList& wholeBoxes = {});

// The captions in the visible window of `root` that Qt shows otherwise than
// they are written: a button's, check box's, option button's, group box's,
// tab's or buddied label's caption holding a lone "&", which Qt takes for the
// mark of an access key and does not show; one line each. A control the kit
// gave an access key (giveAccessKey) may hold the one mark before its key.
QStringList misreadCaptions(const QWidget& root);

// The lines of a list that are wider than the list shows.
QStringList cutLines(const QListWidget& list);

// Makes the offscreen platform show one display of `size` at `scale` before
// the application is made, so that screens fit themselves to it as they do
// on a real one (a laptop's 1366 x 768, a doubled 2732 x 1536 whose
// windows are laid out in 1366 x 768 pixels of two device pixels each).
void useFakeDisplay(QSize size, double scale = 1);

} // namespace mb::test
