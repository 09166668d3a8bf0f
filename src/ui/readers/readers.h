// What screen readers need of the game, and on which platform: the one place to look.
//
// Every reader, Orca through AT-SPI on Linux as much as a Windows reader through UI Automation:
// - to hear what a sighted player sees happen, said after the focus it follows and never cut
//   short by it: Announcer (readers/announcer.h), Qt 6.8's announcement;
// - to ask after what it was told, seconds later when busy: windows and boxes the player is done
//   with are deleted late, and unheard (release, Unheard: readers/shared.cpp);
// - a box named by its title and its text, the text read and never selected (nameForReaders:
//   readers/shared.cpp);
// - the labels the player presses are buttons, named by their captions, with a Press action
//   (AccessibleLabel: label.cpp);
// - the focus rests on a window's client area until a key moves it onto a label, so that the first
//   label tabbed to is spoken (buildFrame: window_frame.cpp);
// - a key acts once it is let go, since a reader that hears keys alongside the program takes the
//   key with the window as it was (HeldKey: held_key.h).
//
// Orca, on Linux (AT-SPI), with Qt before 6.8, which has no announcement: each message a notice
// of its own in a status bar (readers/announcer.cpp, compiled on Linux only).
//
// A Windows reader, through UI Automation (readers/uia.cpp, compiled on Windows only):
// - each focus raised once: Qt's bridge raises some twice (prepareForReaders);
// - the client area named after its window, since a Windows reader speaks what has the focus as a
//   window opens where Orca names the window (introduceToReaders).
#pragma once

#include <QtGlobal>

class QMessageBox;
class QWidget;

namespace zumo {

#ifdef Q_OS_WIN
// Before any window exists; an Unheard puts back what it finds.
void prepareForReaders();
// client: the central widget of a window, titled already.
void introduceToReaders(QWidget &client);
#else
inline void prepareForReaders()
{ }
inline void introduceToReaders(QWidget &)
{ }
#endif

// Names box, its title and text set, after both, as a reader says it.
void nameForReaders(QMessageBox &box);

// While one lives, assistive technology hears nothing of what the program's widgets do: for
// widgets it must never know of, and for the deletion of those whose going it has heard.
class Unheard
{
public:
    Unheard();
    ~Unheard();
    Unheard(const Unheard &) = delete;
    Unheard &operator=(const Unheard &) = delete;
};

// Deletes widget, hidden and done with, from the event loop, as deleteLater() does. While
// assistive technology listens, only once it has had the time to hear of the hiding, and
// unheard: a screen reader asks after what the events in its queue name, seconds later when
// busy, and neither learns anything from a widget that is gone nor should make Qt warn of it.
void release(QWidget &widget);

// Deletes at once what release() still holds back; for the end of the program.
void releaseAll();

} // namespace zumo
