// What every screen reader needs: boxes named as they are read, and nothing deleted under it.
#include "readers.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <vector>

namespace zumo {

namespace {

// Long enough for a screen reader to get through the events of a window's going (3.6 s was seen
// under a sanitizer), short enough to hold no more than a box or two.
constexpr std::chrono::seconds Linger { 10 };

std::vector<QPointer<QWidget>> &held()
{
    static std::vector<QPointer<QWidget>> widgets; // emptied by releaseAll, before Qt goes
    return widgets;
}

// The handler an Unheard replaced, to put back; Unheards nest.
QAccessible::UpdateHandler heard = nullptr;
int unheardDepth = 0;

void hearNothing(QAccessibleEvent *)
{ }

void deleteUnheard(QWidget *widget)
{
    const Unheard unheard;
    delete widget;
}

} // namespace

void nameForReaders(QMessageBox &box)
{
    // Read, never selected: without the text control QLabel keeps for selecting, Qt 6.8's
    // bridge has no edits of a text to report, which the label's accessible does not offer.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    // Orca 48 reads of a box's labels only those of three words or more, which leaves "SOLD!"
    // unread; both Orcas pass over a label whose text the box's name already holds.
    box.setAccessibleName(box.windowTitle() + QStringLiteral(". ") + box.text());
}

Unheard::Unheard()
{
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(hearNothing);
    if (unheardDepth++ == 0)
        heard = before;
}

Unheard::~Unheard()
{
    if (--unheardDepth == 0)
        QAccessible::installUpdateHandler(heard);
}

void release(QWidget &widget)
{
    if (!QAccessible::isActive()) {
        widget.deleteLater();
        return;
    }
    std::erase_if(held(), [](const QPointer<QWidget> &w) { return w.isNull(); });
    held().emplace_back(&widget);
    QTimer::singleShot(Linger, qApp, [kept = QPointer<QWidget>(&widget)] {
        if (kept)
            deleteUnheard(kept.data());
    });
}

void releaseAll()
{
    std::vector<QPointer<QWidget>> widgets;
    widgets.swap(held());
    for (const QPointer<QWidget> &w : widgets) {
        if (w)
            deleteUnheard(w.data());
    }
}

} // namespace zumo
