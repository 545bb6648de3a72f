// The error-help conversation: after a run with errors the robot offers to
// explain them, shows them one at a time after a typing pause with a
// suggested line and five correct example lines, and writes the suggestion
// into the editor on request.
#include "Components/ChatBotView/chatbotview.h"

#include "Components/ChatBotView/replace_emoji.h"
#include "Components/CheckError/checkError.h"
#include "codeeditor.h"
#include "configuration.h"
#include "editorhost.h"
#include "kivra.h"
#include "textrules.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

#include <cstdio>

const QString UcChatBotView::lineChangedText =
    QStringLiteral("Hatalı satır önerimi hazırladığımdan beri değişmiş ya da dosyası kapatılmış, "
                   "bu yüzden düzeltmeyi uygulamadım.");
const QString UcChatBotView::lineUnchangedText =
    QStringLiteral("Önerim yazdığın satırla aynıydı, bu yüzden satırda bir değişiklik yapmadım.");

namespace {

void printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// An error's text as its balloon shows it, closed by one full stop. An
// explained run error is the failing line of code, a line feed and the
// Turkish explanation: the line of code is the learner's own text and is
// shown as typed ("<" in code is no tag), the line feed becomes a line
// break. The explanation, like a one-line error text, may carry simple
// markup, which is kept; a "<" that cannot open a tag (the explanation of
// "'<' not supported ...") is shown as itself rather than hiding the rest.
QString withLoneLessThanShown(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        const bool opensTag = (next.unicode() < 128 && next.isLetter()) || next == QLatin1Char('/') ||
                              next == QLatin1Char('!');
        if (ch == QLatin1Char('<') && !opensTag)
            out += QStringLiteral("&lt;");
        else
            out += ch;
    }
    return out;
}

QString balloonDescription(const QString &message)
{
    QString text = message;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (!text.isEmpty() && text.at(text.size() - 1).isSpace())
        text.chop(1);
    const bool closed = text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')) ||
                        text.endsWith(QLatin1Char('?'));
    const int feed = text.indexOf(QLatin1Char('\n'));
    if (feed >= 0) {
        QString rest = withLoneLessThanShown(text.mid(feed + 1));
        rest.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        text = UcChatBotView::control(text.left(feed)) + QStringLiteral("<br>") + rest;
    } else {
        text = withLoneLessThanShown(text);
    }
    if (!closed)
        text += QLatin1Char('.');
    return text;
}

// The leading white space of a line, as the interpreter counts white space.
QString leadingWhiteSpace(const QString &line)
{
    const QString rest = textrules::lstrip(line);
    return line.left(line.size() - rest.size());
}

// A line of code without the blanks that do not change it: the indentation
// stays, blanks at the end and between symbols go, a run of them between
// two parts of words (names, numbers, keywords) becomes one space; text
// inside quotes stays as written.
QString withoutLooseBlanks(const QString &line)
{
    auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    const QString indentation = leadingWhiteSpace(line);
    QString out;
    QChar quote;
    bool escaped = false;
    bool blank = false;
    for (const QChar ch : line.mid(indentation.size())) {
        if (!quote.isNull()) {
            out += ch;
            if (escaped)
                escaped = false;
            else if (ch == QLatin1Char('\\'))
                escaped = true;
            else if (ch == quote)
                quote = QChar();
            continue;
        }
        if (textrules::isSpace(ch.unicode())) {
            blank = !out.isEmpty();
            continue;
        }
        if (blank && wordChar(out.back()) && wordChar(ch))
            out += QLatin1Char(' ');
        blank = false;
        out += ch;
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\''))
            quote = ch;
    }
    return indentation + out;
}

// The line that the fix writes for the learner's line: its indentation,
// then the suggestion, which is one line (a line break would split it).
QString fixedLine(const QString &learnerLine, const QString &suggestion)
{
    QString rest = suggestion;
    while (rest.endsWith(QLatin1Char('\n')) || rest.endsWith(QLatin1Char('\r')))
        rest.chop(1);
    return leadingWhiteSpace(learnerLine) + rest;
}

} // namespace

bool UcChatBotView::sameLineBlanksAside(const QString &a, const QString &b)
{
    return withoutLooseBlanks(a) == withoutLooseBlanks(b);
}

std::optional<bool> UcChatBotView::RunErrorMessage(const DiagnosticList &runErrors_, const QStringList &text_,
                                                   codeeditor::CodeEditor *editor)
{
    if (!runErrors_.is_array() || runErrors_.empty())
        return std::nullopt;
    QString status;
    try {
        if (c)
            status = c->getChatbotStatusEnabled();
    } catch (const std::exception &) {
        status.clear();
    }
    if (status != QStringLiteral("True"))
        return std::nullopt;

    runErrors = runErrors_;
    text = text_;
    line = diagnostic::startLine(runErrors.at(0));
    errorNo = 1;
    if (editor)
        errorEditor = editor;
    else if (parent)
        errorEditor = parent->textPad.data();
    else
        errorEditor = nullptr;

    const int found = int(runErrors_.size());
    const QString question = QStringLiteral("Yazdığın kodlarda %1 adet hata bulunmuştur. %2 öğrenmek ve yardım "
                                            "almak ister misin?")
                                 .arg(found)
                                 .arg(found == 1 ? QStringLiteral("Hatanı") : QStringLiteral("Hatalarını"));

    bool result = false;
    if (form->isHidden())
        result = closeForm();

    QThread::msleep(200);
    textEdit_message->append(robotBalloonMessage(question, std::nullopt, true).value_or(QString()));

    lineEdit_sendMessage->clear();
    log_mesaj_ekle(QString(), robot_message);

    textEdit_message->viewport()->setCursor(Qt::PointingHandCursor);
    textEdit_message->moveCursor(QTextCursor::End);
    return result;
}

void UcChatBotView::errorButtonClicked(const QString &buttonText)
{
    textEdit_message->append(QStringLiteral("\n"));
    if (const std::optional<QString> balloon = userBalloonMessage(buttonText))
        showUserMessage(*balloon);
    textEdit_message->append(QStringLiteral("\n"));

    QString reply = replace_emoji::replaceToEmoji(QStringLiteral("Görüşmek Üzere 😊"));
    const QString answer = buttonText.toLower();

    if (answer == fixedBtnTxt.toLower()) {
        // Only a line that was written is reported fixed.
        switch (applyLineFix()) {
        case LineFix::Written:
            reply = replace_emoji::replaceToEmoji(
                QStringLiteral("Hatalı satır düzeltildi kodları tekrar çalıştırmayı deneyebilirsin 😊"));
            break;
        case LineFix::Unchanged:
            reply = lineUnchangedText;
            break;
        case LineFix::Refused:
            reply = lineChangedText;
            break;
        }
    }

    if (!runErrors.empty() && (answer == QStringLiteral("evet") || answer == noFixedBtnTxt.toLower())) {
        // Buttons that are gone are left alone.
        for (int position : {0, 1}) {
            const QPointer<QPushButton> b = errorButtons.value(position);
            if (b)
                b->setEnabled(false);
        }
        QTimer::singleShot(1, this, [this] {
            try {
                robotProcess();
            } catch (const std::exception &e) {
                printLine(QStringLiteral("robotProcess: ") + QString::fromUtf8(e.what()));
            }
        });
    } else {
        textEdit_message->append(robotBalloonMessage(reply).value_or(QString()));
        textEdit_message->append(QStringLiteral("\n"));
    }

    textEdit_message->moveCursor(QTextCursor::End);
    log_mesaj_ekle(user_message, robot_message);
}

UcChatBotView::LineFix UcChatBotView::applyLineFix()
{
    codeeditor::CodeEditor *editor = errorEditor.data();
    if (!editor)
        return LineFix::Refused;
    // A tab that was closed keeps its editor alive; it is no place for a fix.
    if (EditorHost *host = editor->mainWindow) {
        QTabWidget *tabs = host->hostNotebook();
        if (!tabs || tabs->indexOf(editor) < 0)
            return LineFix::Refused;
    }
    if (line < 0 || line >= text.size() || line >= editor->lines())
        return LineFix::Refused;

    // The line as the editor holds it now, without its line end.
    const long start = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    if (start < 0 || end < start)
        return LineFix::Refused;
    QString current = editor->text(line);
    while (current.endsWith(QLatin1Char('\n')) || current.endsWith(QLatin1Char('\r')))
        current.chop(1);

    QString handedOver = text.at(line);
    if (handedOver.endsWith(QLatin1Char('\r')))
        handedOver.chop(1);
    if (current != handedOver)
        return LineFix::Refused;

    const QString newLine = fixedLine(handedOver, trueData);
    // Writing the learner's own line again would only mark the tab unsaved.
    if (textrules::strip(trueData).isEmpty() || sameLineBlanksAside(newLine, current))
        return LineFix::Unchanged;
    const QByteArray replacement = newLine.toUtf8();

    // One undo step; the editor's own change handling marks the tab unsaved
    // and marks the help words again.
    editor->beginUndoAction();
    editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, start);
    editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, end);
    editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, replacement.size(), replacement.constData());
    editor->endUndoAction();
    return LineFix::Written;
}

void UcChatBotView::robotProcess()
{
    if (movie)
        movie->deleteLater();
    movie = new QMovie(QStringLiteral(":/icon/images/robot_typing.gif"), QByteArray(), this);
    // The still picture would show through the animation's clear parts.
    label_robot->setStyleSheet(QString());
    label_robot->setMovie(movie);
    movie->start();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    answertime = 3;
    robottimer->start(1000);
}

void UcChatBotView::timerTimeout()
{
    answertime -= 1;
    if (answertime != 0)
        return;
    // The still picture comes back whatever the error balloon does.
    try {
        if (!runErrors.empty())
            showRunErrorMessage();
    } catch (const std::exception &e) {
        printLine(QStringLiteral("showRunErrorMessage: ") + QString::fromUtf8(e.what()));
    }
    label_robot->clear();
    label_robot->setStyleSheet(QStringLiteral("image: url(:/icon/images/robot.png);"));
}

void UcChatBotView::showRunErrorMessage()
{
    if (runErrors.empty())
        return;
    const Diagnostic first = runErrors.at(0);
    line = diagnostic::startLine(first);

    checkerror::Suggestion suggestion;
    try {
        checkerror::checkError fixer;
        suggestion = fixer.run(text, line);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("checkError: ") + QString::fromUtf8(e.what()));
        suggestion = checkerror::Suggestion();
    }
    // A suggestion that is the failing line itself is no suggestion: there
    // would be nothing to fix, and the fix button would only pretend to.
    if (!suggestion.suggestedLine.isEmpty() && line >= 0 && line < text.size()) {
        QString learnerLine = text.at(line);
        if (learnerLine.endsWith(QLatin1Char('\r')))
            learnerLine.chop(1);
        if (sameLineBlanksAside(fixedLine(learnerLine, suggestion.suggestedLine), learnerLine))
            suggestion = checkerror::Suggestion();
    }
    const bool computed = !suggestion.isEmpty();
    trueData = suggestion.suggestedLine;

    const QString description = balloonDescription(diagnostic::text(first, "message"));
    const QString escaped = control(trueData);
    runErrors.erase(runErrors.begin());
    const bool more = !runErrors.empty();

    QString balloon;
    if (computed) {
        balloon = QString::number(errorNo) + QStringLiteral(". Hata <br /><br />") + description +
                  QStringLiteral("<br/><p style=\"color:green\">Bu hatayı düzeltmek için önerimiz şöyle:</p>"
                                 "&#9989;&nbsp; ") +
                  escaped + QStringLiteral(" <br/>");
        balloon += QStringLiteral("<p style=\"color:red\">Önerimiz yardımcı olmadıysa doğru yazılmış şu örnekleri "
                                  "inceleyebilirsin</p>");
        for (const QString &example : qAsConst(suggestion.examples))
            balloon += QStringLiteral("&#9989;&nbsp;") + control(example) + QStringLiteral("<br/>");
    } else {
        // Nothing to suggest (no dataset to compare with, a line the
        // suggestion cannot read): the error alone, and no fix button.
        trueData.clear();
        balloon = QString::number(errorNo) + QStringLiteral(". Hata <br /><br />") + description +
                  QStringLiteral("<br/><p style=\"color:green\">Bu satır için bir düzeltme önerisi "
                                 "hazırlayamadım.</p>");
    }
    balloon += more ? QStringLiteral("<br/>Diğer hatalarını da görmek ister misin?") : QStringLiteral("<br/>");

    textEdit_message->append(robotBalloonMessage(balloon).value_or(QString()));

    QStringList buttons;
    if (more)
        buttons << QStringLiteral("Evet") << QStringLiteral("Hayır");
    if (!trueData.isEmpty())
        buttons << fixedBtnTxt << noFixedBtnTxt;
    if (!buttons.isEmpty())
        AddUserHelpButton(buttons, true);

    log_mesaj_ekle(QString(), robot_message);
    errorNo += 1;
}

QString UcChatBotView::control(const QString &text_)
{
    QString out;
    out.reserve(text_.size());
    for (const QChar ch : text_) {
        switch (ch.unicode()) {
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("&apos;");
            break;
        default:
            out += ch;
        }
    }
    return out;
}

void UcChatBotView::ErrorButtonsClear(bool chatClear)
{
    resizeObjects(70);
    setChatbotEnable(true);
    if (chatClear)
        textEdit_message->clear();
}
