/*
 * Carries one submission from the question to the learner through to the closing message.
 * stopExam1 drives it: finishExam saves the answer, reads answer and log back from disk, posts
 * both and returns one of three results. Failed hands control back to the exam window, while
 * Accepted and Refused both close the exam windows and differ in the message. The save has to come
 * before the upload, because the bytes sent are read from the files and not from the editor.
 */
#include "Components/ExamProcesses/sendwindow.h"

#include "Components/ExamProcesses/examwindow.h"
#include "Components/ExamProcesses/timerwindow.h"
#include "Components/MessageBox/messagebox.h"
#include "configuration.h"
#include "kivra.h"
#include "machineid.h"
#include "net/webclient.h"
#include "safefiles.h"
#include "textrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QSysInfo>
#include <QTimer>

namespace examClassic {

namespace {

const char *const kExamsPath = "/api/v1/user/student/exams";

// The language and territory of the message locale as the C library takes
// it from the environment ("tr_TR" for "tr_TR.UTF-8").
QString messageLanguage()
{
    // The first variable that is not empty decides; one that is set but empty is passed over. With
    // LC_ALL empty and LANG "tr_TR.UTF-8" the result is "tr_TR".
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    }
    return QString();
}

// Writes the text as UTF-8 exactly as it stands; the old content is kept
// until the new one is complete.
bool writeAnswer(const QString &path, const QString &text, QString *why)
{
    // The fallback lets the save work in a folder where the file may be written but no temporary
    // file can be created beside it; the file is then written in place.
    QSaveFile f(path);
    f.setDirectWriteFallback(true);
    const QByteArray bytes = text.toUtf8();
    // The size is compared in bytes, not characters, since a letter such as "ş" takes two bytes in
    // UTF-8. commit() comes last because it is what puts the new content under the real name.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        *why = path + QStringLiteral(" yazılamadı: ") + f.errorString();
        return false;
    }
    return true;
}

// A file the submission sends: strict UTF-8, line ends as "\n".
bool readPart(const QString &path, QByteArray *content, QString *why)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *why = path + QStringLiteral(" açılamadı: ") + f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    QString text, error;
    // readAll() reports no failure itself, so the file's error state is checked before the bytes
    // are decoded. The message takes the decoder's text if there is one, else the file's.
    // `content` is set only on success, and the file on disk keeps its own line ends.
    if (f.error() != QFileDevice::NoError || !textrules::decodeUtf8Strict(bytes, &text, &error)) {
        *why = path + QStringLiteral(" okunamadı: ") + (error.isEmpty() ? f.errorString() : error);
        return false;
    }
    *content = textrules::toLineFeeds(text).toUtf8();
    return true;
}

} // namespace

SendWindow::SendWindow(ExamWindow *parent_, QPushButton *startExamBtn_, int time_left_int_, QTimer *timer_,
                       std::function<void()> timerTimeout_)
    : QMainWindow(nullptr), parent(parent_), startExamBtn(startExamBtn_), time_left_int(time_left_int_),
      timer(timer_), timerTimeout(std::move(timerTimeout_))
{
    c = std::make_unique<Configuration>();
    if (time_left_int > 0)
        CustomizeMessageBox_Yes_No(QStringLiteral("Sınavınızı tamamlamak istediğinize emin misiniz?<br/>Bu işlem "
                                                  "<b>geri alınamaz.</b> <br/>Şuan <b>sınav sürenizin</b> "
                                                  "gittiğini unutmayınız"),
                                   [this] { stopExam1(); }, [this] { stopExam2(); });
    else
        stopExam1();
}

// Defined here and not in the header, because destroying the unique_ptr needs the full
// Configuration type, which the header only declares.
SendWindow::~SendWindow() = default;

void SendWindow::stopExam1()
{
    QString why;
    const Result result = finishExam(&why);
    if (result == Result::Failed) {
        // Nothing reached the teacher: the exam goes on and can be sent again.
        CustomizeMessageBox_Ok(QStringLiteral("Sınavınız gönderilemedi: ") + why.toHtmlEscaped()
                                   + QStringLiteral("<br/>Sınav pencereniz açık kalıyor; lütfen yeniden gönderiniz."),
                               QMessageBox::Critical, Qt::RichText);
        if (parent)
            parent->sendExam = nullptr;
        // With time left the one-second countdown is started again. At zero it stays as it is, and
        // only the exam window remains for another try.
        if (time_left_int > 0 && timer) {
            if (startExamBtn)
                startExamBtn->setEnabled(false);
            timer->start(1000);
        }
        return;
    }
    submitted = true;
    // Taken before the exam window is closed, since `parent` may be null afterwards. Clearing
    // openExam first means that code run by the closing already finds no open exam.
    QPointer<kivra::MainWindow> main = parent ? parent->parent : nullptr;
    if (main)
        main->openExam = QString();
    // This can run inside the constructor, before the caller has the new object's address to
    // store. Setting the pointer here makes sure that sendExam is set while the exam window
    // closes.
    if (parent && !parent->sendExam)
        parent->sendExam = this;
    if (parent)
        parent->close();
    // `parent` is tested again because it is a QPointer, which turns null if close() led to the
    // window's deletion.
    if (parent && parent->timerWindow)
        parent->timerWindow->close();
    if (result == Result::Accepted) {
        if (main)
            main->setExamImage();
        CustomizeMessageBox_Ok(QStringLiteral("Sınavınız başarıyla tamamlanmıştır."), QMessageBox::Information);
    } else {
        CustomizeMessageBox_Ok(QStringLiteral("Bir Hata ile karşılaşıldı. Öğretmeniniz ile iletişime geçiniz"),
                               QMessageBox::Critical);
    }
}

void SendWindow::stopExam2()
{
    declined = true;
    if (startExamBtn)
        startExamBtn->setEnabled(false);
    if (timer)
        timer->start(1000);
}

QString SendWindow::answerFileName(const QString &lesson, const QDateTime &now)
{
    // The digits are the C locale's whatever the system's, as in the logs:
    // the teacher receives the name too.
    QString part = lesson.section(QLatin1Char('.'), 0, 0);
    // A colon is not allowed in Windows file names: the time 09:30:00 becomes 09-30-00 in the tail
    // below. The tail is kept apart so that fittedFileName can shorten the exam's name without
    // touching time or extension.
    part.replace(QLatin1Char(':'), QLatin1Char('-'));
    QString tail = QLatin1Char('_') + textrules::cDateTimeText(now, QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                   + QStringLiteral(".py");
    tail.replace(QLatin1Char(':'), QLatin1Char('-'));
    return fittedFileName(part, tail);
}

QString SendWindow::answerFolder()
{
    if (QSysInfo::kernelType() == QLatin1String("winnt")) {
        const QString profile = qEnvironmentVariable("USERPROFILE");
        return profile.isEmpty() ? QString()
                                 : Configuration::checkPath(profile) + QStringLiteral("/Documents/KivraKutu/");
    }
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return QString();
    return home + (messageLanguage() == QLatin1String("tr_TR") ? QStringLiteral("/Belgeler/KivraKutu/")
                                                                : QStringLiteral("/Documents/KivraKutu/"));
}

SendWindow::Result SendWindow::finishExam(QString *why)
{
    QString failure;
    auto fail = [&](const QString &text) {
        if (why)
            *why = text;
        return Result::Failed;
    };
    ExamWindow *exam = parent;
    kivra::MainWindow *main = exam ? exam->parent.data() : nullptr;
    if (!main)
        return fail(QStringLiteral("sınavın ana penceresi kapanmış."));
    // The exam's own answer editor goes first; the main window's editor is the fallback.
    textPad = exam->answerEditor ? exam->answerEditor : main->textPad;
    if (!textPad)
        return fail(QStringLiteral("açık bir kod editörü yok."));

    // Saving the answer.
    if (!textPad->filename.isEmpty()) {
        const QString text = textPad->text();
        if (!writeAnswer(textPad->filename, text, &failure))
            CustomizeMessageBox_Ok(failure, QMessageBox::Critical, Qt::PlainText); // the file on disk is sent
    } else {
        const std::optional<QString> name = fileNameComponent(answerFileName(exam->lesson, kivra::logClock()));
        if (!name)
            return fail(QStringLiteral("sınavın adından bir dosya adı yapılamadı."));
        directoryPath = answerFolder();
        if (directoryPath.isEmpty())
            return fail(QStringLiteral("kullanıcı klasörünüz bilinmiyor (HOME tanımlı değil)."));
        // answerFolder ends in "/", which is cut off for the check and for mkdir. mkdir makes one
        // level only, so the documents folder above must already exist.
        const QString folder = directoryPath.left(directoryPath.size() - 1);
        if (!QFileInfo::exists(folder) && !QDir().mkdir(folder))
            return fail(folder + QStringLiteral(" klasörü oluşturulamadı."));
        const QString path = directoryPath + *name;
        // Unlike the failed save of an existing file above, this ends the attempt: a new answer
        // has no earlier copy on disk to send.
        if (!writeAnswer(path, textPad->text(), &failure))
            return fail(failure);
        // Set only after a successful save, so a later attempt takes the first branch and writes
        // to this same file again.
        textPad->filename = path;
    }

    // Sending.
    const QString answer = textPad->filename;
    const QString log = Configuration::checkPath(exam->file_to_write);
    QByteArray answerBytes, logBytes;
    if (!readPart(answer, &answerBytes, &failure) || !readPart(log, &logBytes, &failure))
        return fail(failure);
    // contains() is asked first because operator[] on a JSON object that is not const would add a
    // missing key with a null value.
    const auto *id = exam->questionInfo.is_object() && exam->questionInfo.contains("exam_id")
                         ? &exam->questionInfo["exam_id"]
                         : nullptr;
    if (!id)
        return fail(QStringLiteral("sınavın numarası bilinmiyor."));
    const webclient::Fields fields{{QStringLiteral("mac_address"), machineid::macAddressText()},
                                   {QStringLiteral("finish_exam_id"), formText(*id)}};
    // Just the base names go out, so the learner's folder path is not part of the request.
    const QVector<webclient::FilePart> files{
        {QStringLiteral("file"), safefiles::baseName(answer), answerBytes, QStringLiteral("text/x-python")},
        {QStringLiteral("logs"), safefiles::baseName(log), logBytes, QStringLiteral("application/json")}};
    const webclient::Reply reply = webclient::postMultipart(QString::fromLatin1(kExamsPath), fields, files, exam->token);
    if (!reply.ok)
        return fail(QStringLiteral("sunucuya ulaşılamadı."));
    const nlohmann::ordered_json doc = webclient::parseBody(reply.body);
    // A reply without an "ok" entry counts as Failed, not as Refused, so the exam window stays
    // open.
    if (!doc.is_object() || !doc.contains("ok"))
        return fail(QStringLiteral("sunucunun yanıtı okunamadı."));
    return webclient::okIsTrue(doc["ok"]) ? Result::Accepted : Result::Refused;
}

} // namespace examClassic
