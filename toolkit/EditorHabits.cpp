#include "toolkit/EditorHabits.h"

#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Widgets.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace zw {
namespace {

// Esc in the find box empties it instead of pressing the window's Esc button.
class FindBoxKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            auto* box = static_cast<QLineEdit*>(watched);
            if (!box->text().isEmpty()) {
                box->clear();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Delete on the record list presses the window's Delete button.
class ListDeleteKey : public QObject {
public:
    ListDeleteKey(QObject* parent, QPushButton* button) : QObject(parent), button_(button) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            if (button_->isEnabled()) {
                button_->click();
            }
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* button_;
};

// Ctrl+Z and its kin reach the window's history from a text box that has no typing of its
// own to undo or redo: a text box would take them for itself even then.
class HistoryKeys : public QObject {
public:
    explicit HistoryKeys(QWidget* window) : QObject(window), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != window_) {
            return QObject::eventFilter(watched, event);
        }
        auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo =
            key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
        if (!undo && !redo) {
            return QObject::eventFilter(watched, event);
        }
        bool own = false;
        if (auto* line = qobject_cast<QLineEdit*>(watched)) {
            own = undo ? line->isUndoAvailable() : line->isRedoAvailable();
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(watched)) {
            own = undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable();
        } else if (auto* rich = qobject_cast<QTextEdit*>(watched)) {
            own = undo ? rich->document()->isUndoAvailable() : rich->document()->isRedoAvailable();
        } else {
            return QObject::eventFilter(watched, event);
        }
        // Left unaccepted, the key goes on to the window's shortcut.
        return !own;
    }

private:
    QWidget* window_;
};

} // namespace

QLineEdit* MakeFindBox(QWidget* parent, QListWidget* list) {
    QLineEdit* find = MakeFixedField(parent, "textFind");
    find->setPlaceholderText(QStringLiteral("Find"));
    find->setClearButtonEnabled(true);
    find->installEventFilter(new FindBoxKeys(find));
    QObject::connect(find, &QLineEdit::textChanged, list, [find, list] { ApplyFind(find, list); });
    return find;
}

void ApplyFind(const QLineEdit* find, QListWidget* list) {
    const QString wanted = find->text().trimmed();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        // A line is a number, a tab and a name: both count.
        item->setHidden(!wanted.isEmpty() && !item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

void PressOnDelete(QListWidget* list, QPushButton* button) {
    list->installEventFilter(new ListDeleteKey(list, button));
}

void InstallEditorKeys(QWidget* window, EditorKeys keys) {
    const auto shortcut = [window](const QKeySequence& sequence, std::function<void()> action) {
        auto* s = new QShortcut(sequence, window);
        QObject::connect(s, &QShortcut::activated, window, std::move(action));
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), [save = keys.save] {
        if (save->isEnabled()) {
            save->click();
        }
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), [add = keys.add] {
        if (add->isEnabled()) {
            add->click();
        }
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_F), [find = keys.find] {
        find->setFocus();
        find->selectAll();
    });
    qApp->installEventFilter(new HistoryKeys(window));
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), keys.undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), keys.redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), keys.redo);
}

namespace {

// Whether `w` takes the focus by Tab in `window` (a control of another window does not).
bool TakesTab(QWidget* w, QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) && w->window() == window;
}

// Appends the controls of `parent` in reading order. Its children stand in rows, a row
// being the children whose heights overlap (a tall one, such as the record list beside
// the fields, makes one row of the columns beside it); within a row in columns from left
// to right, a column being the children whose widths overlap, each top to bottom. A
// child that takes no focus itself (a frame) brings its own controls, in their order, to
// its place: the fields of a frame are not mixed with those of the frame beside it, as a
// flat sort by position mixed them wherever two frames' lines stood at close heights.
void AppendInReadingOrder(QWidget* parent, QWidget* window, QList<QWidget*>& out) {
    // A child hidden has no place of its own in the layout (its geometry is what it was
    // given before, or none): it stands after the children shown, in the order made.
    QList<QWidget*> children;
    QList<QWidget*> hidden;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow()) {
            (w->isHidden() ? hidden : children).append(w);
        }
    }
    const auto place = [window](QWidget* w) {
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](QWidget* a, QWidget* b) { return place(a).top() < place(b).top(); });
    // Rows: each child joins the row whose span it overlaps.
    QList<QList<QWidget*>> rows;
    int rowBottom = 0;
    for (QWidget* w : children) {
        const QRect r = place(w);
        if (rows.isEmpty() || r.top() > rowBottom) {
            rows.append(QList<QWidget*>());
            rowBottom = r.bottom();
        }
        rows.last().append(w);
        rowBottom = std::max(rowBottom, r.bottom());
    }
    for (QList<QWidget*>& row : rows) {
        // Within a row, columns: children whose widths overlap stand one above another.
        std::stable_sort(row.begin(), row.end(),
                         [&](QWidget* a, QWidget* b) { return place(a).left() < place(b).left(); });
        QList<QList<QWidget*>> columns;
        int columnRight = 0;
        for (QWidget* w : row) {
            const QRect r = place(w);
            if (columns.isEmpty() || r.left() > columnRight) {
                columns.append(QList<QWidget*>());
                columnRight = r.right();
            }
            columns.last().append(w);
            columnRight = std::max(columnRight, r.right());
        }
        for (QList<QWidget*>& column : columns) {
            std::stable_sort(column.begin(), column.end(), [&](QWidget* a, QWidget* b) {
                return place(a).top() < place(b).top();
            });
            for (QWidget* w : column) {
                if (TakesTab(w, window)) {
                    out.append(w);
                } else {
                    AppendInReadingOrder(w, window, out);
                }
            }
        }
    }
    for (QWidget* w : hidden) {
        if (TakesTab(w, window)) {
            out.append(w);
        } else {
            AppendInReadingOrder(w, window, out);
        }
    }
}

} // namespace

void OrderTabs(QWidget* window) {
    QList<QWidget*> all;
    AppendInReadingOrder(window, window, all);
    QList<QWidget*> fields;
    QList<QWidget*> buttons;
    for (QWidget* w : all) {
        (qobject_cast<QPushButton*>(w) ? buttons : fields).append(w);
    }
    const QList<QWidget*> order = fields + buttons;
    for (int i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

StatusLine MakeStatusLine(QWidget* parent) {
    auto* bar = new QStatusBar(parent);
    bar->setObjectName(QStringLiteral("statusLine"));
    bar->setSizeGripEnabled(true);
    auto* file = new QLabel(bar);
    file->setObjectName(QStringLiteral("labelFile"));
    bar->addPermanentWidget(file);
    return {bar, file};
}

bool OverwriteChangedFile(QWidget* window, const QString& fileName,
                          const std::function<void()>& reload) {
    const MessageAnswer answer = AskOverwriteOrReload(
        window, QString(),
        QStringLiteral("%1 was changed by another program since it was opened. Overwrite it, "
                       "or reload it and lose this edit?")
            .arg(fileName));
    if (answer == MessageAnswer::Overwrite) {
        return true;
    }
    if (answer == MessageAnswer::Reload) {
        reload();
    }
    return false;
}

void ShowReloadFailed(QWidget* window, const QString& error) {
    ShowMessage(window, QString(), QStringLiteral("The file could not be read again.\n") + error);
}

QStringList WorldCheckErrors(const Globals& globals, const std::string& path,
                             const Result<std::string>& bytes, std::int32_t vnum) {
    QStringList lines;
    if (!bytes || !globals.saveChecks) {
        return lines;
    }
    for (const std::string& error : globals.saveChecks->errorsOf({path, bytes.value(), vnum})) {
        lines << ToDisplay(EscapeControlBytes(error));
    }
    return lines;
}

ZoneNames WorldNames(const Globals& globals, const std::string& path) {
    return globals.saveChecks ? globals.saveChecks->namesOf(path) : LoadZoneNames(path);
}

void ShowFileStatus(QLabel* label, const QString& path, Dialect dialect) {
    label->setText(QDir::toNativeSeparators(path) + QStringLiteral("  (") +
                   QString::fromLatin1(DialectName(dialect)) + QLatin1Char(')'));
}

} // namespace zw
