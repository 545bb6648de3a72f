// The main window's exam list: the learner's exams from the web service,
// the popup under the exam badge with one row per open exam, and the exam
// window a row opens.
#include "Components/ExamProcesses/examwindow.h"
#include "Components/LoginProcesses/userlabel.h"
#include "Components/MessageBox/messagebox.h"
#include "Components/StartPage/recentmanager.h"
#include "Components/TopMenu/uc_sp_examitem.h"
#include "kivra.h"
#include "kivra_commands.h"
#include "net/webclient.h"
#include "textrules.h"
#include "ui/screenfit.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace kivra {

namespace {

// The popup's width: 315 pixels where its rows fit, else as wide as its
// widest row needs (a row's shortened name in its large bold font, beside
// the picture, is wider than 315 pixels for most names), no wider than the
// available area. The list's side scroll bar is off, so a wider row would
// be cut at the popup's edge with no way to read it.
int examPopupWidth(const QDialog *popup, const QLayout *layout, const QLabel *title, const QListWidget *list)
{
    // The popup's size follows from two sums over the rows: the width of the widest one, and the
    // height of them all, which tells whether the side scroll bar will appear.
    int rows = 0;
    int height = 0;
    for (int i = 0; i < list->count(); ++i) {
        // An item without a widget has nothing to measure and adds to neither sum.
        if (const QWidget *row = list->itemWidget(list->item(i))) {
            rows = std::max(rows, row->sizeHint().width());
            height += row->sizeHint().height();
        }
    }
    const QMargins m = layout->contentsMargins();
    // A widest row of 400 pixels with side margins of 9 each and no frame needs 400 + 18 + 0 = 418
    // pixels.
    int need = rows + m.left() + m.right() + 2 * list->frameWidth();
    // What the popup's fixed height leaves for the list. The caller must have set the maximum
    // height and the layout's spacing before this. With 260 pixels, margins of 9 above and below,
    // a spacing of 10 and a title of 30, the list gets 202 pixels, so four rows of 60 (240 in all)
    // have to scroll.
    const int shown = popup->maximumHeight() - m.top() - m.bottom() - layout->spacing() - title->sizeHint().height();
    // The vertical scroll bar takes its width from the rows, so its extent is added when the rows
    // are taller than the list.
    if (height > shown)
        need += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const QRect area = screenfit::availableArea();
    // An empty area would pull the width down to nothing and leave the bare 315, so in that case
    // the rows' own need stands uncapped.
    if (!area.isEmpty())
        need = std::min(need, area.width());
    // The floor is applied after the cap, so an area narrower than 315 pixels still gets a popup
    // of 315.
    return std::max(315, need);
}

void printError(const char *what)
{
    std::printf("error: %s\n", what);
    // Flushed at once, because stdout is block-buffered when it goes to a file or a pipe and the
    // message would show up late.
    std::fflush(stdout);
}

// Looks the key up with find, since operator[] on a const JSON object has no defined result for a
// missing key. The reference returned points into the record and holds as long as the record is
// neither changed nor destroyed.
const nlohmann::ordered_json &field(const nlohmann::ordered_json &record, const char *key)
{
    const auto it = record.find(key);
    if (it == record.end())
        throw std::runtime_error(std::string("sınav kaydında '") + key + "' yok");
    return *it;
}

// A JSON null counts as "not a text" here and throws like a number does; loadExams catches it.
QString textField(const nlohmann::ordered_json &record, const char *key)
{
    const auto &value = field(record, key);
    if (!value.is_string())
        throw std::runtime_error(std::string("sınav kaydındaki '") + key + "' bir metin değil");
    return QString::fromStdString(value.get<std::string>());
}

// A date-time text of the exam list ("2021-03-05 14:30:00" or with "T") in
// the popup's form "05-03-2021, 14:30:00".
QString shownDate(const QString &text)
{
    QString iso = text;
    // Index 10 is the place right after the ten characters of "yyyy-MM-dd". A text of ten
    // characters or fewer has no time part and is parsed as it is.
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    // This format takes texts with and without a fraction of a second; the form returned below
    // leaves the fraction out.
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!t.isValid())
        throw std::runtime_error(("tarih okunamadı: " + text).toStdString());
    return t.toString(QStringLiteral("dd-MM-yyyy, HH:mm:ss"));
}

const QString kExamLoggingOff = QStringLiteral("Sınava Başlayabilmek için Ayarlar penceresi altındaki 'Sınav verilerini "
                                               "kaydet' alanını seçmelisiniz'");
const QString kOtherExamOpen = QStringLiteral("Açık bir sınav ekranı varken farklı bir sınav açamazsınız. Sınavınızı "
                                              "değişmek için mevcut olanı kapatıp yeniden seçim yapabilirsiniz");

const QString kExamsPath = QStringLiteral("/api/v1/user/student/exams");

// The exam list a reply carries. "ok" is not looked at; a reply that does
// not carry a list gives none, and the last list stays in place.
std::optional<nlohmann::ordered_json> examListOf(const webclient::Reply &reply)
{
    if (!reply.ok)
        return std::nullopt;
    const nlohmann::ordered_json doc = webclient::parseBody(reply.body);
    // Each level is tested for presence and type before it is indexed, so a reply of another shape
    // ends as "no list" and not as a failed lookup.
    if (!doc.is_object() || !doc.contains("result") || !doc["result"].is_object())
        return std::nullopt;
    const auto &result = doc["result"];
    // An empty array is a list too: it replaces the previous exams, whereas nullopt leaves them in
    // place.
    if (result.contains("data") && result["data"].is_array())
        return result["data"];
    return std::nullopt;
}

} // namespace

void MainWindow::fetchExams()
{
    // A null token stands for "signed out". An empty but non-null text would pass this test.
    if (token.isNull())
        return;
    // Raising the counter outdates a background request still on its way: if that one took number
    // 4 and this call makes it 5, its reply finds 4 != 5 and is dropped.
    ++m_examRequests;
    if (auto list = examListOf(webclient::postEmpty(kExamsPath, token)))
        examList = std::move(*list);
}

void MainWindow::refreshExamBadgeInBackground()
{
    // One background request at a time; calls made while it runs are ignored, and the reply
    // handler opens the way again.
    if (m_examRefreshWaiting)
        return;
    if (token.isNull()) {
        // Signed out: nothing is asked, as `setExamImage` asks nothing.
        showExamBadge();
        return;
    }
    m_examRefreshWaiting = true;
    // The number and the token are copied into the handler, which compares them with the members'
    // values when the reply comes.
    const quint64 request = ++m_examRequests;
    const QString sent = token;
    webclient::postEmptyInBackground(kExamsPath, sent, this, [this, request, sent](const webclient::Reply &reply) {
        // Cleared before the check below can return. Otherwise a dropped reply would block all
        // later background refreshes.
        m_examRefreshWaiting = false;
        // Signed out or in anew, or a newer list asked for meanwhile: this
        // reply speaks of a state that is gone.
        if (token != sent || request != m_examRequests)
            return;
        if (auto list = examListOf(reply))
            examList = std::move(*list);
        showExamBadge();
    });
}

void MainWindow::showExamBadge()
{
    // A failed refresh (no connection, a refused token, a reply of another
    // shape) leaves the list as it was; the badge counts what it holds.
    try {
        // The signed-out look comes first, the plain picture and no text; a token then switches to
        // the numbered picture with the count.
        QString image = QStringLiteral(":/icon/images/exam.png");
        lbl_exam_text->setText(QStringLiteral(""));
        if (!token.isNull()) {
            // exams() reads exCount to decide whether a popup opens at all. Signed out, the old
            // value stays, which is why exams() tests the token before it.
            exCount = getCount();
            image = QStringLiteral(":/icon/images/exam_number.png");
            lbl_exam_text->setText(QString::number(exCount));
        }
        examImage = image;
        lbl_exam->setPixmap(QPixmap(image));
    } catch (const std::exception &e) {
        std::printf("error exam badge: %s\n", e.what());
        std::fflush(stdout);
    }
}

void MainWindow::exams()
{
    setExamImage();
    if (token.isNull()) {
        control();
        return;
    }
    if (exCount <= 0)
        return;
    try {
        // At most one exam popup exists. Deleting a null pointer does nothing, so the first call
        // needs no test.
        delete examWindow.data();
        auto *popup = new QDialog(nullptr, Qt::FramelessWindowHint | Qt::Popup);
        examWindow = popup;
        // A starting size. The height of 260 is final and examPopupWidth reads it back; the width
        // is set again once the rows are known.
        popup->setMinimumSize(315, 260);
        popup->setMaximumSize(315, 260);

        QString family = QStringLiteral("Segoe UI");
        try {
            // If the settings give no font, the name set above stays and the popup still opens.
            family = c->getEditorFont();
        } catch (const SettingsError &e) {
            printError(e.what());
        }
        font_exam_menu = QFont(family, historyMenuFontSizeOr(10) + 6);
        font_exam_menu.setWeight(75);

        auto *title = new QLabel(popup);
        lbl_title_exam = title;
        title->setObjectName(QStringLiteral("lblTitleRecent"));
        title->setText(QStringLiteral("Sınavlarınız"));
        title->setStyleSheet(QStringLiteral("color:#0070ba;"));
        title->setFont(font_exam_menu);
        title->setContentsMargins(0, 0, 0, 0);

        auto *list = new QListWidget(popup);
        lw_exams = list;
        list->setMinimumWidth(200);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        list->setSizePolicy(policy);
        list->setFrameShape(QFrame::NoFrame);
        connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { onClickExamItem(item); });
        list->setStyleSheet(QStringLiteral("QListWidget{ background-color: #f0f0f0;}QListWidget::item{}"
                                           "QListWidget::item:hover{background-color:#d0d7da;}; "));
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

        // Fills the list through lw_exams, so that member has to be set by now; the rows must
        // exist before the width is measured.
        loadExams();
        // Can be empty although exCount is positive, since loadExams leaves out started exams and
        // those outside their dates and stops at a record it can't read.
        if (list->count() == 0) {
            delete examWindow.data();
            return;
        }
        auto *layout = new QVBoxLayout(popup);
        layout->addWidget(title);
        layout->addWidget(list, 2);
        layout->setSpacing(10);
        // The right edge stays 70 pixels in from the main window's right
        // edge, where the 315-pixel popup has it; a wider one grows left.
        const int popupWidth = examPopupWidth(popup, layout, title, list);
        popup->setMinimumSize(popupWidth, 260);
        popup->setMaximumSize(popupWidth, 260);
        // In a main window 1200 pixels wide, a popup of 315 starts at 815 and one of 400 at 730;
        // both end at 1130.
        popup->move(geometry().topLeft() + QPoint(width() - 70 - popupWidth, 107));
        // Blocks until the popup is closed or hidden. Row clicks are handled inside this call, so
        // the popup and its rows may be deleted after it returns.
        popup->exec();
        delete examWindow.data();
    } catch (const std::exception &e) {
        std::printf("error exams: %s\n", e.what());
        std::fflush(stdout);
    }
}

void MainWindow::loadExams()
{
    if (!lw_exams)
        return;
    if (rm) {
        try {
            // A failure here is reported and no more, because the exam rows don't depend on the
            // recent files.
            rm->removeAllItemNotExist();
        } catch (const std::exception &e) {
            printError(e.what());
        }
    }
    // One try block spans the whole loop: a record that throws ends the reading, and the rows
    // added before it stay in the list.
    try {
        lw_exams->clear();
        if (!examList.is_array())
            throw std::runtime_error("sınav listesi bir liste değil");
        for (const auto &record : examList) {
            if (!record.is_object())
                throw std::runtime_error("sınav kaydı bir nesne değil");
            // The key must be present. Null means the exam hasn't been started; any other value
            // leaves it out of the popup.
            if (!field(record, "started_at").is_null())
                continue;
            const QString start = textField(record, "start_date");
            const QString due = textField(record, "due_date");
            const QDateTime startAt = readExamTime(start);
            const QDateTime dueAt = readExamTime(due);
            if (!startAt.isValid() || !dueAt.isValid())
                throw std::runtime_error(("sınavın tarihleri okunamadı: " + start + " / " + due).toStdString());
            // Both bounds are exclusive: an exam from 14:00 to 16:00 is listed at 15:00, but not
            // at exactly 14:00 or 16:00.
            if (!(startAt < QDateTime::currentDateTime() && dueAt > QDateTime::currentDateTime()))
                continue;
            const QString name = textField(record, "exam_name");
            const QString shown = textrules::cutText(name, 28, 25);
            const auto &time = field(record, "exam_time");
            // The service may send the duration as a text or as a number; formText gets either,
            // while null, a boolean or a nested value throws.
            if (!time.is_string() && !time.is_number())
                throw std::runtime_error("sınav kaydındaki 'exam_time' bir sayı değil");
            const QString description = QStringLiteral("Sınav Süresi     :") + examClassic::formText(time)
                                        + QStringLiteral(" dk\nBaşlangıç Tarihi:") + shownDate(start)
                                        + QStringLiteral("\nBitiş Tarih         :") + shownDate(due);
            auto *widget = new topmenu::UcSpExamItem(this);
            widget->setCursor(Qt::PointingHandCursor);
            widget->setValue(shown, description, shown);
            auto *item = new QListWidgetItem(lw_exams);
            // The row keeps the full name, not the shortened one, because onClickExamItem compares
            // it with "exam_name".
            item->setData(Qt::UserRole, name);
            // The item itself has no text, so without this hint the row would get a default height
            // that doesn't fit the widget.
            item->setSizeHint(widget->sizeHint());
            // The list takes the widget over from the main window, so it is destroyed together
            // with the row.
            lw_exams->setItemWidget(item, widget);
        }
    } catch (const std::exception &e) {
        printError(e.what());
    }
    if (lw_exams)
        lw_exams->setCurrentIndex(QModelIndex());
}

void MainWindow::onClickExamItem(QListWidgetItem *item)
{
    if (!item)
        return;
    // Stays empty when the setting can't be read, which the test below treats like "off": the exam
    // isn't opened.
    QString enabled;
    try {
        enabled = c->getExamLogEnabled();
    } catch (const SettingsError &e) {
        printError(e.what());
    }
    if (enabled != QLatin1String("True")) {
        CustomizeMessageBox_Ok(kExamLoggingOff, QMessageBox::Critical);
        return;
    }
    const QString name = item->data(Qt::UserRole).toString();
    // An exam window that went without saying so frees the list.
    if (!openExam.isNull() && !ExamWindow)
        openExam = QString();
    // From here an exam window is known to exist. It is brought to the front in either case, and
    // the message follows if the clicked row names a different exam.
    if (!openExam.isNull()) {
        if (examWindow)
            examWindow->hide();
        ExamWindow->raise();
        ExamWindow->activateWindow();
        if (ExamWindow->lesson != name)
            CustomizeMessageBox_Ok(kOtherExamOpen, QMessageBox::Critical);
        return;
    }
    // Points into examList, so the list must not be replaced between this search and the
    // constructor call below. Of several exams with the same name the first is taken.
    const nlohmann::ordered_json *record = nullptr;
    if (examList.is_array())
        for (const auto &r : examList)
            if (r.is_object() && r.contains("exam_name") && r["exam_name"].is_string()
                && QString::fromStdString(r["exam_name"].get<std::string>()) == name) {
                record = &r;
                break;
            }
    // The row holds a name and no record, so an examList replaced while the popup stood open may
    // no longer contain it.
    if (!record) {
        // Hiding the popup ends its exec() in exams(), which then deletes it.
        if (examWindow)
            examWindow->hide();
        CustomizeMessageBox_Ok(QStringLiteral("Seçtiğiniz sınav artık listenizde yok. Sınav listenizi yeniden "
                                              "açınız."),
                               QMessageBox::Critical);
        return;
    }
    // Marks the exam as open before the window is built; the catch block takes the mark back, so
    // that another click can try again.
    openExam = name;
    try {
        ExamWindow = new examClassic::ExamWindow(this, token, *record);
    } catch (const std::exception &e) {
        openExam = QString();
        if (examWindow)
            examWindow->hide();
        // Plain text, so that characters such as "<" in the exception's message are shown as they
        // are and not read as markup.
        CustomizeMessageBox_Ok(QStringLiteral("Bu sınav açılamadı: ") + QString::fromUtf8(e.what())
                                   + QStringLiteral(". Öğretmeniniz ile iletişime geçiniz."),
                               QMessageBox::Critical, Qt::PlainText);
        return;
    }
    ExamWindow->show();
}

} // namespace kivra
