// Every window on a laptop's screen of 1280 x 720: the editors of a zone's files, every
// dialog they open, and the program's own windows. Each fits the screen and shows its
// lists unclipped, and Tab goes through it in reading order, one rule for all: each step
// of the focus chain goes right or down, the fields first, then the buttons.

#include "app/formAbout.h"
#include "mobiles/windows/formMobile.h"
#include "objects/windows/formObject.h"
#include "quests/windows/formQuest.h"
#include "rooms/windows/formRoom.h"
#include "shops/windows/formShop.h"
#include "support/UiTest.h"
#include "triggers/windows/formTrigger.h"
#include "worlds/windows/formWorldCheck.h"
#include "zones/windows/formZone.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zw::test {
namespace {

// A widget's place in its window: its top-left in window coordinates and its size.
QRect Place(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The step from `a` to `b` reads on: `b` stands right of `a` (it starts at or past `a`'s
// right edge, or on `a`'s row, their heights overlapping, further right) or below it (it
// starts at or past `a`'s bottom edge). A step up and to the left, or up within a column,
// goes back.
bool ReadsOn(const QRect& a, const QRect& b) {
    const bool sameRow = a.top() <= b.bottom() && b.top() <= a.bottom();
    const bool right = b.left() > a.right() || (sameRow && b.left() > a.left());
    const bool down = b.top() > a.bottom();
    return right || down;
}

QString Describe(const QWidget* w) {
    const QRect r = Place(w);
    return QStringLiteral("%1(%2,%3 %4x%5)")
        .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                       : w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Walks the focus chain of `window` from its first control as Tab does, and checks the
// walk: every control shown and enabled once, each step reads on, the push buttons last.
void ExpectReadingOrder(QWidget* window) {
    ASSERT_NE(window, nullptr);
    const QString name = window->objectName();
    const auto takesTab = [window](QWidget* w) {
        return w->window() == window && w->isVisible() && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
    };
    QList<QWidget*> walk;
    QWidget* w = window;
    for (int i = 0; i < 2000; ++i) {
        w = w->nextInFocusChain();
        if (w == window) {
            break;
        }
        if (takesTab(w)) {
            walk << w;
        }
    }
    ASSERT_GE(walk.size(), 1) << name.toStdString();
    // The chain is a ring: it starts where the buttons end and the fields begin.
    const auto isButton = [](QWidget* w) { return qobject_cast<QPushButton*>(w) != nullptr; };
    qsizetype start = 0;
    int starts = 0;
    for (qsizetype i = 0; i < walk.size(); ++i) {
        if (!isButton(walk[i]) && isButton(walk[(i + walk.size() - 1) % walk.size()])) {
            start = i;
            ++starts;
        }
    }
    std::rotate(walk.begin(), walk.begin() + start, walk.end());
    QStringList names;
    for (QWidget* step : walk) {
        names << Describe(step);
    }
    const std::string all = names.join(QLatin1Char(' ')).toStdString();
    EXPECT_LE(starts, 1) << "fields come after buttons in " << name.toStdString() << ": " << all;
    // Every control of the window is on the walk, once.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (takesTab(child)) {
            EXPECT_EQ(walk.count(child), 1)
                << Describe(child).toStdString() << " in " << name.toStdString() << ": " << all;
        }
    }
    QStringList back;
    for (qsizetype i = 1; i < walk.size(); ++i) {
        const bool firstButton = isButton(walk[i]) && !isButton(walk[i - 1]);
        if (!firstButton && !ReadsOn(Place(walk[i - 1]), Place(walk[i]))) {
            back << names[i - 1] + QStringLiteral(" then ") + names[i];
        }
    }
    EXPECT_TRUE(back.isEmpty()) << name.toStdString()
                                << " goes back: " << back.join(QStringLiteral("; ")).toStdString()
                                << "\n  the walk: " << all;
}

// The window fits the laptop's screen: it opens within it and may be made no larger than
// it; no control shown sticks out of the widget it lies in (a list without its right
// border), and a list's lines that are wider than the list scroll sideways.
void ExpectFits(QWidget* window, bool whole) {
    const std::string name = window->objectName().toStdString();
    const QSize screen(1280, 720);
    EXPECT_LE(window->width(), screen.width()) << name;
    EXPECT_LE(window->height(), screen.height()) << name;
    EXPECT_LE(window->minimumWidth(), screen.width() - 16) << name;
    EXPECT_LE(window->minimumHeight(), screen.height() - 40) << name;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        if (!w->isVisible() || w->isWindow() || !parent ||
            qobject_cast<QAbstractScrollArea*>(parent->parentWidget())) {
            continue; // what a scroll area shows may reach past its view
        }
        EXPECT_TRUE(parent->rect().contains(w->geometry()))
            << Describe(w).toStdString() << " sticks out of " << Describe(parent).toStdString()
            << " in " << name;
    }
    // At the size it opens at, it shows every control whole: nothing scrolls.
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("scrollWindow"));
    if (scroll && whole) {
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible())
            << name << " scrolls sideways on a laptop's screen";
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible())
            << name << " scrolls up and down on a laptop's screen";
    }
    for (auto* list : window->findChildren<QListWidget*>()) {
        if (list->isVisible() && list->count() > 0 &&
            list->sizeHintForColumn(0) > list->viewport()->width()) {
            EXPECT_GT(list->horizontalScrollBar()->maximum(), 0)
                << Describe(list).toStdString() << " clips its lines in " << name;
        }
    }
}

// Both rules of every window. A window the builder has grown (more rows shown) may scroll
// up and down (`whole` false).
void ExpectHabits(QWidget* window, bool whole = true) {
    ExpectFits(window, whole);
    ExpectReadingOrder(window);
}

QList<QWidget*> ShownWindows() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            shown << w;
        }
    }
    return shown;
}

class TabOrder : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        globals_.progDir = dir_.path();
        globals_.worldDir = QDir(dir_.path()).absolutePath() + QLatin1Char('/');
        copyFixture(QStringLiteral("rooms-ui/doors.wld"), QStringLiteral("30.wld"));
        copyFixture(QStringLiteral("mobiles-ui/three-mobiles.mob"), QStringLiteral("30.mob"));
        copyFixture(QStringLiteral("values-ui/values.obj"), QStringLiteral("30.obj"));
        copyFixture(QStringLiteral("shops/three-shops.shp"), QStringLiteral("30.shp"));
        copyFixture(QStringLiteral("triggers-ui/three-triggers.trg"), QStringLiteral("30.trg"));
        copyFixture(QStringLiteral("quests-ui/three-quests.qst"), QStringLiteral("30.qst"));
        QDir(dir_.path()).mkpath(QStringLiteral("tba/zon"));
        QDir(dir_.path()).mkpath(QStringLiteral("tba/wld"));
        QDir(dir_.path()).mkpath(QStringLiteral("tba/mob"));
        QDir(dir_.path()).mkpath(QStringLiteral("tba/obj"));
        copyFixture(QStringLiteral("zones-ui/50.zon"), QStringLiteral("tba/zon/50.zon"));
        copyFixture(QStringLiteral("zones-ui/45.wld"), QStringLiteral("tba/wld/45.wld"));
        copyFixture(QStringLiteral("zones-ui/45.mob"), QStringLiteral("tba/mob/45.mob"));
        copyFixture(QStringLiteral("zones-ui/45.obj"), QStringLiteral("tba/obj/45.obj"));
    }

    // Opens the editor on its file of `zone` and checks it, then with each record of
    // `rows` opened by Edit, the windows its buttons `dialogs` open, and the windows their
    // buttons `deeper` open ("*": every button but the dialog's own Done, Cancel and Clear
    // All).
    template <typename Editor>
    void checkEditor(Globals& globals, int zone, const QStringList& dialogs,
                     const QList<int>& rows = {0}, const QStringList& deeper = {}) {
        auto editor = std::make_unique<Editor>(globals);
        const Status read = editor->LoadFile(zone);
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        editor->show();
        editor->showStart();
        Settle();
        SCOPED_TRACE(editor->objectName().toStdString());
        auto* list = editor->template findChild<QListWidget*>();
        const bool records = list && editor->template findChild<QPushButton*>("buttonEdit");
        for (int row : rows) {
            if (records) {
                ASSERT_LT(row, list->count());
                ClickLine(list, row);
                Click(editor.get(), QStringLiteral("buttonEdit"));
                Settle();
            }
            SCOPED_TRACE(row);
            ExpectHabits(editor.get());
            for (const QString& button : dialogs) {
                checkDialog(editor.get(), button, deeper);
            }
        }
        editor->forceClose();
        Settle();
    }

    // Presses `button` of `window` and checks the window it opens, and the windows its
    // buttons `deeper` open; each is closed again.
    void checkDialog(QWidget* window, const QString& button, const QStringList& deeper = {}) {
        SCOPED_TRACE(button.toStdString());
        const QList<QWidget*> before = ShownWindows();
        ASSERT_TRUE(Click(window, button));
        Settle();
        QWidget* opened = nullptr;
        for (QWidget* w : ShownWindows()) {
            if (!before.contains(w)) {
                opened = w;
            }
        }
        ASSERT_NE(opened, nullptr) << button.toStdString() << " opens no window";
        ExpectHabits(opened);
        QStringList inner = deeper;
        if (deeper == QStringList{QStringLiteral("*")}) {
            inner.clear();
            for (auto* b : opened->findChildren<QPushButton*>()) {
                const QString name = b->objectName();
                if (b->isVisible() && b->isEnabled() && name != QLatin1String("buttonDone") &&
                    name != QLatin1String("buttonCancel") &&
                    name != QLatin1String("buttonClearAll")) {
                    inner << name;
                }
            }
            EXPECT_FALSE(inner.isEmpty()) << opened->objectName().toStdString();
        }
        for (const QString& name : inner) {
            checkDialog(opened, name);
        }
        opened->close();
        Settle();
    }

    Globals globals_;
};

TEST_F(TabOrder, EveryWindowFitsALaptopAndReadsTopToBottomLeftToRightThenTheButtons) {
    checkEditor<formRoom>(globals_, 30, {"buttonExitNorth", "buttonExtraDescs", "buttonMap"});
    checkEditor<formMobile>(globals_, 30, {"buttonActionBitV", "buttonAffectBitV", "buttonESpecs"});
    checkEditor<formObject>(globals_, 30, {"buttonObjectAffects", "buttonEDescs"});
    // The values of a scroll (its spells), a container (its state) and a drink container
    // (its liquid), with the pickers their buttons open.
    checkEditor<formObject>(globals_, 30, {"buttonValues"}, {1, 5, 6}, {"*"});
    checkEditor<formShop>(globals_, 30, {"buttonHistory"});
    checkEditor<formTrigger>(globals_, 30, {});
    checkEditor<formQuest>(globals_, 30, {});
    Globals tba = globals_;
    tba.worldDir = path(QStringLiteral("tba/zon")) + QLatin1Char('/');
    checkEditor<formZone>(tba, 50, {"buttonPreview", "buttonHistory"});

    // A tbaMUD room: its trigger list, and the diagonal exits shown while the window is.
    QDir(dir_.path()).mkpath(QStringLiteral("tbarooms"));
    writeFile(QStringLiteral("tbarooms/31.wld"), "#3100\nA~\n~\n31 0 0 0 0 0\nS\n$~\n");
    Globals tbaRooms = globals_;
    tbaRooms.worldDir = path(QStringLiteral("tbarooms")) + QLatin1Char('/');
    {
        formRoom room(tbaRooms);
        ASSERT_TRUE(room.LoadFile(31).ok());
        room.show();
        room.showStart();
        Settle();
        ExpectHabits(&room);
        auto* diagonals = Child<QCheckBox>(&room, QStringLiteral("checkDiagonals"));
        ASSERT_NE(diagonals, nullptr);
        ASSERT_TRUE(diagonals->isVisible()) << "the tbaMUD room editor offers no diagonals";
        diagonals->click();
        Settle();
        ASSERT_TRUE(Child<QWidget>(&room, QStringLiteral("checkExitNorthWest"))->isVisible());
        // Ten exit rows need more than a laptop's height: the window scrolls now.
        ExpectHabits(&room, false);
        room.forceClose();
        Settle();
    }

    formAbout about;
    about.show();
    Settle();
    ExpectHabits(&about);

    formWorldCheck check([](const Finding&) {});
    check.show();
    ASSERT_TRUE(check.check(dir_.path()).ok());
    Settle();
    ExpectHabits(&check);
}

} // namespace
} // namespace zw::test
