/*
 * Drives the program's windows from tests without a person at the screen. Message boxes and file
 * dialogs are answered from queues a test fills beforehand, and each request is recorded so the
 * test can look at it afterwards. The input helpers send clicks and keys to real widgets and then
 * call Settle, so what they set off has run before the test checks it. The UiTest fixture gives a
 * test a folder for its settings and files, and at the end closes its windows and checks that no
 * scripted message answer is left over.
 */
#include "support/UiTest.h"

#include "toolkit/Settings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

namespace zw::test {

MessageAnswer ScriptedMessages::show(QWidget*, const MessageRequest& request) {
    shown_.push_back(request);
    // A box with only an Ok button offers no choice, so it takes nothing from the queue: a notice
    // followed by a question needs one scripted answer, not two.
    if (request.buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    // A question nobody scripted fails the test but still gets No, so the calling code can run on
    // to its end.
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << request.title.toStdString() << " / "
                      << request.text.toStdString();
        return MessageAnswer::No;
    }
    const MessageAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<QString> ScriptedMessages::askText(QWidget*, const TextRequest& request) {
    asked_.push_back(request);
    if (texts_.empty()) {
        ADD_FAILURE() << "unexpected question: " << request.title.toStdString() << " / "
                      << request.label.toStdString();
        return std::nullopt;
    }
    // The scripted entry may itself be empty, which stands for cancelling the question and, unlike
    // an empty queue, is no failure.
    std::optional<QString> text = texts_.front();
    texts_.pop_front();
    return text;
}

MessageRequest ScriptedMessages::last() const {
    if (shown_.empty()) {
        ADD_FAILURE() << "no message box was shown";
        return {};
    }
    return shown_.back();
}

std::optional<FileChoice> ScriptedFileDialogs::choose(QWidget*, const FileDialogRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return std::nullopt;
    }
    // Answers and filters are taken in step, so the two queues must be equally long. The filter is
    // popped even when the answer is a cancel; otherwise the next dialog would get this one's
    // filter.
    const auto a = answers_.front();
    answers_.pop_front();
    const QString filter = filters_.front();
    filters_.pop_front();
    if (!a) {
        return std::nullopt;
    }
    // Plays the overwrite question of a save dialog. With refuseNext_ set and an existing file
    // chosen, the question is recorded and the dialog ends as cancelled; the flag is then cleared,
    // so the next overwrite is accepted.
    if (request.saveStyle && request.confirmOverwrite && QFileInfo::exists(*a)) {
        overwriteQuestions_.push_back(*a);
        if (refuseNext_) {
            refuseNext_ = false;
            return std::nullopt;
        }
    }
    if (filter.isEmpty() && request.filterOfFolder) {
        // The builder went to the file's folder and left the filter the dialog chose there.
        return FileChoice{*a, QFileInfo(*a).fileName(),
                          request.filterOfFolder(QFileInfo(*a).absolutePath())};
    }
    return FileChoice{*a, QFileInfo(*a).fileName(), filter.isEmpty() ? request.filter : filter};
}

QWidget* FindWindow(const QString& objectName) {
    // Windows opened or closed by events still waiting must be up to date before the search.
    Settle();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == objectName && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

bool Click(QWidget* window, const QString& objectName) {
    auto* button = Child<QAbstractButton>(window, objectName);
    if (!button) {
        return false;
    }
    EXPECT_TRUE(button->isVisible()) << objectName.toStdString() << " is hidden";
    EXPECT_TRUE(button->isEnabled()) << objectName.toStdString() << " is disabled";
    EXPECT_TRUE(window->isEnabled()) << window->objectName().toStdString() << " is disabled";
    // The EXPECTs above only report and do not stop the function. A hidden button would still
    // react to click(), so it has to be turned away here.
    if (!button->isVisible() || !button->isEnabled() || !window->isEnabled()) {
        return false;
    }
    button->click();
    Settle();
    return true;
}

void Type(QWidget* window, const QString& objectName, const QString& text) {
    auto* field = Child<QLineEdit>(window, objectName);
    if (!field) {
        return;
    }
    field->setFocus();
    // Typing over the selection replaces the old text. Empty text sends no keys at all, so a
    // Backspace clears the selection instead.
    field->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(field, text);
    }
    Settle();
}

void Key(QWidget* widget, Qt::Key key, const QString& text) {
    // Sent straight to the widget, so it needs no focus and does not pass through shortcut
    // handling; Chord is the one for shortcuts.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
    Settle();
}

void Chord(QWidget* window, QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Shortcuts depend on the active window and the focus, so both are set and settled before the
    // key goes out.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    widget->setFocus();
    Settle();
    QTest::keyClick(widget, key, modifiers);
    Settle();
}

QStringList ShownLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden()) {
            lines << list->item(i)->text();
        }
    }
    return lines;
}

bool Pick(QWidget* window, const QString& objectName, qlonglong code) {
    auto* picker = Child<QComboBox>(window, objectName);
    if (!picker) {
        return false;
    }
    const int index = picker->findData(QVariant::fromValue(code));
    EXPECT_GE(index, 0) << objectName.toStdString() << " has no " << code;
    EXPECT_TRUE(picker->isVisible()) << objectName.toStdString() << " is hidden";
    EXPECT_TRUE(picker->isEnabled()) << objectName.toStdString() << " is disabled";
    if (index < 0 || !picker->isVisible() || !picker->isEnabled()) {
        return false;
    }
    picker->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand. It goes out even when the entry was already the current one.
    emit picker->activated(index);
    Settle();
    return true;
}

void ClickLine(QListWidget* list, int row) {
    // The click lands at a point of the viewport, so the row has to be scrolled into view first.
    // The row must exist.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    Settle();
}

void DoubleClickLine(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    // Taken once before the first click, so both clicks hit the same point even if the first one
    // moves the list.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    Settle();
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        // processEvents alone does not carry out deleteLater when called outside a running event
        // loop, so those deletions are sent explicitly. The rounds catch follow-up work: a handler
        // run in round one may call deleteLater, and round two deletes the object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void SavePicture(QWidget* window, const QString& name) {
    ASSERT_NE(window, nullptr) << name.toStdString();
    // Every window is shown at least at the size its layout asks for.
    EXPECT_GE(window->width(), window->minimumSizeHint().width()) << name.toStdString();
    EXPECT_GE(window->height(), window->minimumSizeHint().height()) << name.toStdString();
    EXPECT_TRUE(window->isVisible()) << name.toStdString() << " is not shown";
    // Without ZW_PICTURES only the checks above are made and no picture is written.
    const QString folder = qEnvironmentVariable("ZW_PICTURES");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

void UiTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    // Each test starts with no settings of its own: no window remembers a place.
    SetSettingsPathForTesting(dir_.filePath(QStringLiteral("settings.ini")));
}

void UiTest::TearDown() {
    // Close whatever a test left open, asking nothing.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A window that deletes itself on close does so through deleteLater, so the pointers in
        // this list hold until Settle below.
        w->close();
    }
    Settle();
    EXPECT_EQ(messages_.unused(), 0u) << "scripted answers left over";
}

QString UiTest::writeFile(const QString& name, const std::string& bytes) const {
    // Opened without text mode, so line breaks reach the disk exactly as given.
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path(name);
}

std::string UiTest::readFile(const QString& name) const {
    QFile file(path(name));
    // A file that cannot be opened reads as empty without failing the test, unlike in readFixture.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString UiTest::copyFixture(const QString& fixture, const QString& name) const {
    const QString from = QDir(QStringLiteral(ZW_TEST_DATA)).filePath(fixture);
    // QFile::copy refuses to replace an existing file, so an earlier copy has to go first.
    QFile::remove(path(name));
    EXPECT_TRUE(QFile::copy(from, path(name))) << from.toStdString();
    // The copy takes over the fixture's permissions, so a read-only fixture would otherwise give a
    // file the test cannot save to.
    QFile(path(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path(name);
}

std::string UiTest::readFixture(const QString& fixture) const {
    QFile file(QDir(QStringLiteral(ZW_TEST_DATA)).filePath(fixture));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fixture.toStdString();
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace zw::test
