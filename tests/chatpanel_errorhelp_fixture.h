/*
 * Drives the chat panel of a real main window and reads back what it shows. setUp() must run first
 * and tearDown() last; in between, handOver() passes made-up diagnostics to the panel,
 * clickAndWaitForError() presses one of its buttons, and balloons() turns the transcript into
 * plain strings to compare. The message tables, the log and the sound player are shared by the
 * whole process, so setUp() refills or replaces them and tearDown() detaches the player and closes
 * the log.
 */
#pragma once
// The fixture of the error-help tests: a real main window with the shipped
// dialogues and code dataset, a learner's program with three mistakes open
// in an editor, and helpers that click the error-help buttons and wait for
// the typing pause.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "Components/ChatBotView/chatbotview.h"
#include "Components/CheckError/checkError.h"
#include "chatlog.h"
#include "kivra.h"
#include "resources.h"
#include "sound.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <memory>
#include <optional>

namespace errorhelptest {

inline QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// The pause is three one-second ticks; the suggestion is computed inside
// the last one. Generous, for a loaded machine.
constexpr int pauseTimeout = 20000;

// Takes each table directly under the root frame as one balloon; other frames and tables nested
// deeper are left out.
inline QStringList balloons(QTextBrowser *view)
{
    QStringList out;
    for (QTextFrame *f : view->document()->rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(f);
        if (!table)
            continue;
        QTextCursor c(view->document());
        c.setPosition(table->firstPosition());
        // KeepAnchor leaves the anchor at the table's start, so the selection spans the whole
        // table.
        c.setPosition(table->lastPosition(), QTextCursor::KeepAnchor);
        // selectedText() gives U+2029 for paragraph ends and U+2028 for line breaks; both become
        // '\n' so that tests can compare with ordinary literals.
        out << c.selectedText().replace(QChar::ParagraphSeparator, '\n').replace(QChar(0x2028), '\n');
    }
    return out;
}

// Counts strings, not occurrences: a balloon that holds `part` twice adds one.
inline int countContaining(const QStringList &list, const QString &part)
{
    int n = 0;
    for (const QString &s : list)
        if (s.contains(part))
            ++n;
    return n;
}

// `line` is zero-based; the columns are fixed at 4 to 8, whatever the text of that line.
inline Diagnostic record(int line, const QString &message)
{
    return Diagnostic{{"file", "deneme.py"},
                      {"severity", "error"},
                      {"message", message.toStdString()},
                      {"range", {{"start", {{"line", line}, {"character", 4}}}, {"end", {{"line", line}, {"character", 8}}}}}};
}

// Three mistakes on the zero-based lines 2, 6 and 11.
inline const char *const kProgram = "sayilar = [1, 2, 3]\n"
                       "toplam = 0\n"
                       "for sayi in sayilar\n"
                       "    toplam = toplam + sayi\n"
                       "\n"
                       "def kare(x):\n"
                       "    retrun x * x\n"
                       "\n"
                       "isim = input(\"Adın ne? \")\n"
                       "if isim == \"Ali\":\n"
                       "    print(\"Merhaba\", isim)\n"
                       "prnt(toplam)\n";

struct Fixture {
    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;
    std::unique_ptr<sound::RecordingPlayer> sounds;
    UcChatBotView *panel = nullptr;
    QPointer<kivra::CodeEditor> editor;
    QStringList lines;

    // Compares the whole caption and skips null entries; null when no button matches.
    QPushButton *errorButton(const QString &text)
    {
        for (const auto &b : panel->errorButtons)
            if (b && b->text() == text)
                return b;
        return nullptr;
    }
    QStringList errorButtonTexts()
    {
        QStringList t;
        for (const auto &b : panel->errorButtons)
            if (b)
                t << b->text();
        return t;
    }
    QStringList shown() { return balloons(panel->textEdit_message); }

    // {2, 6} yields two diagnostics, "Hata 2 metni" and "Hata 6 metni". The source passed along is
    // the copy taken in setUp(), so later edits in the editor do not show in it.
    std::optional<bool> handOver(const QList<int> &startLines)
    {
        DiagnosticList errors = DiagnosticList::array();
        for (int l : startLines)
            errors.push_back(record(l, QStringLiteral("Hata %1 metni").arg(l)));
        return panel->RunErrorMessage(errors, lines);
    }
    // Clicks and waits until the error balloon `n` has come.
    bool clickAndWaitForError(const QString &button, int n)
    {
        QPushButton *b = errorButton(button);
        if (!b)
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        const QString head = QStringLiteral("%1. Hata").arg(n);
        QElapsedTimer t;
        t.start();
        // qWait() keeps the event loop turning, which the panel's timers need; a plain sleep would
        // hold up the balloon being waited for.
        while (countContaining(shown(), head) == 0 && t.elapsed() < pauseTimeout)
            QTest::qWait(20);
        // A timeout leaves 0 and a doubled balloon gives 2; both count as failure.
        return countContaining(shown(), head) == 1;
    }

    // Builds the window and opens the program; false when something failed.
    void setUp()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"Config", "Data", "qssfiles"});
        chatlog::setup(dir->file("Log/chat.log"));
        chatbot_engine::pairs.clear();
        chatbot_engine::reflections.clear();
        chatbot_engine::LoadChatbotPairs_Reflection();
        usermessages.clear();
        LoadUserMessages();
        Messages::dialogButtons.clear();
        Messages::LoadDialogButtons();
        // Installed before the window is built, so that sounds during its construction reach the
        // recorder too. Ownership stays with `sounds`.
        sounds = std::make_unique<sound::RecordingPlayer>();
        sound::setPlayer(sounds.get());
        w = std::make_unique<kivra::MainWindow>();
        panel = w->chatbotview;
        w->show();
        ready = QTest::qWaitForWindowExposed(w.get());

        dir->writeFile("deneme.py", kProgram);
        w->openFile(dir->file("deneme.py"));
        editor = w->textPad;
        ready = ready && editor;
        // A text that ends in a newline gives an empty last element.
        if (editor)
            lines = editor->text().split('\n');
    }
    void tearDown()
    {
        // The order matters: the window goes while the player, log and folder still exist, the
        // player is detached before it is destroyed, and the log is closed before its folder is
        // deleted.
        w.reset();
        sound::setPlayer(nullptr);
        sounds.reset();
        chatlog::shutdown();
        dir.reset();
    }
    // How setUp() reports its result: true when the window was exposed and an editor holds the
    // program. Check it before using `editor` or `lines`.
    bool ready = false;
};

} // namespace errorhelptest
