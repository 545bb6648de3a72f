/*
 * Builds a fixed-size page of hand-placed widgets, fills them from the settings object `c` and
 * ties each control to a slot that writes back through `c`. The constructor runs initUI, which
 * reads the stored values first and connects the check boxes last. Both font links lead to
 * pickFont and the three switches to writeSwitch, while the tab width waits in its spin box until
 * _okButton calls close(). The slots behind links, switches and button catch std::exception and
 * print it to standard output, whereas an error during construction passes to whoever creates the
 * dialog.
 */
#include "Components/TopMenu/Settings/settingsdialog.h"

#include "Components/MessageBox/messagebox.h"
#include "Components/TopMenu/Settings/pagefit.h"
#include "widgets.h"

#include <QCheckBox>
#include <QFile>
#include <QFontDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

void printLine(const QString &line)
{
    // The flush makes the line appear at once even when standard output is a pipe or a file, where
    // it would otherwise wait in the buffer.
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Halves towards minus infinity, where plain integer division goes towards zero: -7 gives -((7 +
// 1) / 2) = -4, not -3. center() gets a negative value when the dialog is larger than the screen.
int floorHalf(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

// The font picker's point size as a whole number, a half going to the even
// neighbour (10.5 gives 10, 11.5 gives 12).
long long roundHalfEven(double v)
{
    const double f = std::floor(v);
    const double diff = v - f;
    double r = f;
    // At exactly one half the floor moves up only if it is odd: 11.5 has floor 11 and remainder 1,
    // so it becomes 12. Comparing with 0 rather than 1 also covers negative odd floors, for which
    // fmod gives -1.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0.0))
        r = f + 1.0;
    return static_cast<long long>(r);
}

std::runtime_error systemError(int error, const QString &path)
{
    // The text and the path go in through one two-argument arg() call, so a path that itself
    // contains "%3" is left as it is. Error 2 on a folder "/x/Log/" reads "[Errno 2] No such file
    // or directory: '/x/Log/'" on an English Linux system.
    return std::runtime_error(QStringLiteral("[Errno %1] %2: '%3'")
                                  .arg(error)
                                  .arg(QString::fromLocal8Bit(std::strerror(error)), path)
                                  .toStdString());
}

// The program folder without its final "/".
QString programDir()
{
    QString home = Configuration::getHomeDir();
    // "/opt/app/" becomes "/opt/app", so that openLogFolder can add its own separator. The size
    // test keeps a lone "/" from becoming an empty path.
    if (home.size() > 1 && home.endsWith(QLatin1Char('/')))
        home.chop(1);
    return home;
}

const char kButtonStyle[] =
    "QPushButton { color: white;padding: 5px;margin: 4px 2px;border-radius: 4px; background-color: rgb(0, "
    "170, 255);} QPushButton::hover{background-color:rgb(4, 124, 184)}";

} // namespace

// ---------------------------------------------------------------- clickableLabel

clickableLabel::clickableLabel(QWidget *parent) : QLabel(parent) {}

void clickableLabel::mousePressEvent(QMouseEvent *ev)
{
    // Accepting the event keeps it from travelling on to the page behind the label. QLabel's own
    // handler is not called, so clicked() is the only effect of a press.
    ev->accept();
    emit clicked();
}

// ---------------------------------------------------------------- SettingsDialog

SettingsDialog::SettingsDialog(QWidget *parent_, QWidget *textPad_)
    : dialog::Dialog(parent_, textPad_), parent(parent_), textPad(textPad_)
{
    setWindowTitle(QStringLiteral("Editör Ayarları"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/settings_i.png")));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    setMinimumSize(600, 363);
    setMaximumSize(600, 363);
    initUI();
}

// Defined here and not in the header because the unique_ptr members need the complete QFontDialog
// type to delete it, and the header only declares that class.
SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::resize()
{
    const int editorSize = c.getEditorFontSize();
    // `size` is this class's own int and hides QWidget::size(), just as this method hides
    // QWidget::resize(). With a stored 12 the result is 10 at 120 dpi and 12 at any other
    // resolution; a stored 2 would give 0, which the users of `size` test for.
    size = logicalDpiX() == 120 ? editorSize - 2 : editorSize;
}

void SettingsDialog::initUI()
{
    font = QFont(c.getEditorFont());
    resize();
    // QFont refuses a point size of zero or less, so in that case the font keeps its default size.
    if (size > 0)
        font.setPointSize(size);

    codeFontDialog = std::make_unique<QFontDialog>();
    editorFontDialog = std::make_unique<QFontDialog>();

    groupBox = new QWidget();
    groupBox->setGeometry(0, 0, 500, 300);
    groupBox->setFont(font);
    groupBox->setObjectName(QStringLiteral("settingsTab"));
    groupBox->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    // Until the layout takes it, the page is a top-level widget of its own;
    // make sure it goes with the dialog should building fail half-way.
    std::unique_ptr<QWidget> pageGuard(groupBox);

    const QString menu = QStringLiteral("settingsMenu");
    // Coordinates are relative to groupBox, the parent of each widget placed here. `named` is
    // false for the read-only line boxes, which therefore do not match style rules or lookups for
    // "settingsMenu".
    auto place = [this, &menu](QWidget *w, int x, int y, int width, int height, bool named = true) {
        w->setGeometry(x, y, width, height);
        w->setFont(font);
        if (named)
            w->setObjectName(menu);
    };
    auto link = [&](const QString &text, int x, int y, int width, void (SettingsDialog::*slot)()) {
        auto *l = new clickableLabel(groupBox);
        place(l, x, y, width, 22);
        l->setText(text);
        // The inner lambda copies `slot`, because the parameters of `link` are long gone when the
        // click comes. With `this` as context the connection ends with the dialog.
        connect(l, &clickableLabel::clicked, this, [this, slot] { (this->*slot)(); });
        return l;
    };
    auto lineBox = [&](const QString &text, int x, int y, int width) {
        auto *e = new QLineEdit(groupBox);
        place(e, x, y, width, 25, false);
        e->setText(text);
        // Read-only because these boxes just mirror the store; pickFont refills them after a
        // change.
        e->setReadOnly(true);
        return e;
    };
    auto checkBox = [&](int x, int y, const QString &stored) {
        auto *b = new QCheckBox(groupBox);
        b->setGeometry(x, y, 20, 20);
        b->setFont(font);
        b->setObjectName(QStringLiteral("settingsCheckBox"));
        b->setStyleSheet(QStringLiteral("color:rgb(82, 95, 99)"));
        // Only the exact text "False" clears the box; any other stored text, "false" and an empty
        // one included, shows as checked. writeSwitch writes the matching spellings.
        b->setCheckState(stored == QLatin1String("False") ? Qt::Unchecked : Qt::Checked);
        b->setTristate(false);
        return b;
    };

    auto *labelEditor = new widgets::Label(groupBox);
    place(labelEditor, 30, 38, 255, 25);
    labelEditor->setText(QStringLiteral("Editör Yazı Tipi ve Boyutu:"));
    editorBox = lineBox(c.getEditorFont(), 295, 40, 150);
    editorSizeBox = lineBox(QString::number(c.getEditorFontSize()), 455, 40, 30);
    link(QStringLiteral("[<a href=#>Değiştir</a>]"), 495, 40, 100, &SettingsDialog::changeEditorFont);

    auto *labelCode = new widgets::Label(groupBox);
    place(labelCode, 30, 68, 255, 25);
    labelCode->setText(QStringLiteral("Kod Yazı Tipi ve Boyutu:"));
    codeBox = lineBox(c.getCodeFont(), 295, 70, 150);
    codeSizeBox = lineBox(c.getFontSize(), 455, 70, 30);
    link(QStringLiteral("[<a href=#>Değiştir</a>]"), 495, 70, 100, &SettingsDialog::changeCodeFont);

    auto *label1 = new widgets::Label(groupBox);
    place(label1, 30, 98, 320, 25);
    // The text begins with "<Tab>", which automatic format detection could take for markup and
    // swallow; plain text shows it literally.
    label1->setTextFormat(Qt::PlainText);
    label1->setText(QStringLiteral("<Tab> Tuşu Genişliği:"));
    tabWidthBox = new QSpinBox(groupBox);
    tabWidthBox->setGeometry(295, 101, 42, 22);
    tabWidthBox->setFont(font);
    tabWidthBox->setObjectName(QStringLiteral("settingsSpinBox"));
    // The spin box clamps to this range: a stored width of 12 shows as 10, and "TAMAM" then stores
    // 10.
    tabWidthBox->setMinimum(2);
    tabWidthBox->setMaximum(10);
    tabWidthBox->setValue(Configuration::toWholeNumber(c.getTab()));

    auto whiteLabel = [&](const QString &text, int x, int y, int width) {
        auto *l = new widgets::WhiteLabel(groupBox);
        place(l, x, y, width, 22);
        l->setText(text);
        return l;
    };
    whiteLabel(QStringLiteral("Hata düzeltme için sohbet robotunu kullan:"), 30, 131, 250);
    // Section and key here must stay the same as those in chatbotControl, or the box would show
    // one setting and write another. The same holds for loggingCase with logging() and checkExam
    // with examDataPermitControl().
    chatbotStatus = checkBox(295, 134, c.getParam(QStringLiteral("ChatbotStatus"), QStringLiteral("ChatbotStatus")));
    whiteLabel(QStringLiteral("Kullanım Verilerini Kaydet:"), 30, 161, 195);
    loggingCase = checkBox(295, 164, c.getParam(QStringLiteral("Logging"), QStringLiteral("logging")));
    checkExam = checkBox(295, 194, c.getParam(QStringLiteral("ExamLogging"), QStringLiteral("ExamLogging")));
    whiteLabel(QStringLiteral("Sınav Verilerini Kaydet:"), 30, 191, 195);
    whiteLabel(QStringLiteral("Evet"), 317, 162, 70);
    whiteLabel(QStringLiteral("Evet"), 317, 132, 70);
    whiteLabel(QStringLiteral("Evet(Sınav olabilmeniz için zorunludur.)"), 317, 192, 300);
    whiteLabel(QStringLiteral("Kullanım Verileri:"), 30, 221, 200);
    link(QStringLiteral("[<a href=#>Tüm Verileri Sil</a>]"), 295, 221, 140, &SettingsDialog::deleteAllLogFolder);
    whiteLabel(QStringLiteral("Kullanım Verileri Konumu:"), 30, 251, 205);
    link(QStringLiteral("[<a href=#>Veri Klasörünü Aç</a>]"), 295, 251, 150, &SettingsDialog::openLogFolder);

    auto *okButton = new widgets::PushButton(groupBox);
    place(okButton, 30, 285, 141, 41);
    okButton->setText(QStringLiteral("TAMAM"));
    okButton->setStyleSheet(QString::fromLatin1(kButtonStyle));

    // Connected only now, so that the initial states write nothing.
    connect(okButton, &QPushButton::pressed, this, [this] { _okButton(); });
    connect(loggingCase, &QCheckBox::stateChanged, this, [this] { logging(); });
    connect(checkExam, &QCheckBox::stateChanged, this, [this] { examDataPermitControl(); });
    connect(chatbotStatus, &QCheckBox::stateChanged, this, [this] { chatbotControl(); });

    auto *layout = new QVBoxLayout();
    // The layout has no widget yet, so the page gets its Qt parent only from setLayout on the next
    // line; from then on the dialog deletes it.
    layout->addWidget(pageGuard.release());
    setLayout(layout);
    pagefit::fitDialog(this, groupBox, 295, QSize(600, 363));

    // Placed last because center() works from the dialog's current geometry.
    center();
}

// Serves both font rows: it works out a start font, runs the modal picker, stores family and size,
// then refreshes the row. Errors are left to changeCodeFont and changeEditorFont, which report
// them under their own names.
void SettingsDialog::pickFont(FontRow row)
{
    const bool code = row == FontRow::Code;
    // The picker opens at the row's own stored size, so that accepting it
    // unchanged stores what was there; a code size that is not a whole
    // number opens at the dialog's size.
    int start = size;
    if (code) {
        try {
            start = Configuration::toWholeNumber(c.getFontSize());
        } catch (const SettingsError &) {
            start = size;
        }
    } else {
        start = c.getEditorFontSize();
    }
    QFont initial(code ? c.getCodeFont() : c.getEditorFont());
    // Falls back in steps: the row's own size, then the dialog's, and if neither is positive the
    // default size of QFont.
    if (start > 0)
        initial.setPointSize(start);
    else if (size > 0)
        initial.setPointSize(size);

    bool ok = false;
    QFont chosen;
    {
        dialog::fontDialog pickerParent;
        QFontDialog *via = code ? codeFontDialog.get() : editorFontDialog.get();
        // getFont is a static member of QFontDialog, so `via` merely names the class: options set
        // on the two held instances would not reach the picker shown. `ok` turns false on cancel,
        // and then nothing is stored.
        chosen = via->getFont(&ok, initial, &pickerParent, QStringLiteral("Font Ayarları"),
                              code ? QFontDialog::MonospacedFonts : QFontDialog::ProportionalFonts);
    }
    if (!ok)
        return;

    const QString points = sizeText(chosen.pointSizeF());
    if (code) {
        c.setCodeFont(chosen.family());
        c.updateConfig(QStringLiteral("Size"), QStringLiteral("size"), points);
        // Read back from the store rather than taken from `chosen`, so the row shows what was
        // really saved; a picked 10.5 appears as 10.
        codeBox->setText(c.getCodeFont());
        codeSizeBox->setText(c.getFontSize());
    } else {
        c.setEditorFont(chosen.family());
        c.updateConfig(QStringLiteral("Size"), QStringLiteral("editorsize"), points);
        editorBox->setText(c.getEditorFont());
        editorSizeBox->setText(QString::number(c.getEditorFontSize()));
    }
}

// Going through an integer yields bare digits without a decimal point, "12" for 12.0, which can be
// read back as a whole number.
QString SettingsDialog::sizeText(double points) { return QString::number(roundHalfEven(points)); }

void SettingsDialog::changeCodeFont()
{
    try {
        pickFont(FontRow::Code);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("changeCodeFont ") + QString::fromUtf8(e.what()));
    }
}

void SettingsDialog::changeEditorFont()
{
    try {
        pickFont(FontRow::Editor);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("changeEditorFont ") + QString::fromUtf8(e.what()));
    }
}

void SettingsDialog::_okButton()
{
    try {
        // The notice comes before close(), so if showing it throws, the tab width is not written
        // and the dialog is not ended.
        CustomizeMessageBox_Ok(QStringLiteral("Bu ayarlarda yaptığınız değişiklikler Kivra Editörünü tekrar "
                                              "başlattığınızda geçerli olacaktır."),
                               QMessageBox::Warning);
        close();
    } catch (const std::exception &e) {
        // The dialog stays open; the learner may try again or close it.
        printLine(QStringLiteral("_okButton ") + QString::fromUtf8(e.what()));
    }
}

void SettingsDialog::deleteAllLogFolder()
{
    try {
        CustomizeMessageBox_Yes_No(QStringLiteral("Tüm Kullanım ve Hata Verileriniz Silinecek\n\t\"Onaylıyor musunuz ?\""),
                                   [this] { yesButton(); });
    } catch (const std::exception &e) {
        printLine(QStringLiteral("deleteAllLogFolder ") + QString::fromUtf8(e.what()));
    }
}

void SettingsDialog::yesButton()
{
    try {
        // The final "/" matters: entry names are appended directly to this path further down.
        const QString logDir = Configuration::getHomeDir() + QStringLiteral("Log/");
        const QByteArray native = QFile::encodeName(logDir);
        // The whole list is made before anything is removed, in the order
        // the folder gives it. Names are kept as the folder's bytes: a name
        // that is not valid UTF-8 would not survive a round trip through
        // QString, and its file could not be found again.
        std::vector<QByteArray> filelist;
        {
            DIR *dir = ::opendir(native.constData());
            if (!dir)
                throw systemError(errno, logDir);
            // readdir returns null both at the end of the folder and on an error; only errno tells
            // them apart, so it has to be zero beforehand.
            errno = 0;
            while (dirent *entry = ::readdir(dir)) {
                const QByteArray name(entry->d_name);
                // The match is case-sensitive, so "a.JSON" stays, and subfolders are not searched.
                if (name.endsWith(".json"))
                    filelist.push_back(name);
            }
            // Saved before closedir, which may change errno itself. The folder is closed before
            // the throw so that the handle is not leaked.
            const int readError = errno;
            ::closedir(dir);
            if (readError)
                throw systemError(readError, logDir);
        }
        for (const QByteArray &name : filelist) {
            const QByteArray path = native + name;
            // The first failure ends the run: files removed so far stay removed, the rest stay in
            // place, and the success message is skipped. A directory whose name ends in ".json"
            // also fails here, since unlink does not remove directories.
            if (::unlink(path.constData()) != 0)
                throw systemError(errno, QFile::decodeName(path));
        }
    } catch (const std::exception &e) {
        printLine(QStringLiteral("deleteAllLogFolder ") + QString::fromUtf8(e.what()));
        return;
    }
    // Also reached when the folder held no matching file, as an empty list counts as success.
    CustomizeMessageBox_Ok(QStringLiteral("Tüm Kullanım Verileri Silindi"), QMessageBox::Information);
}

void SettingsDialog::openLogFolder()
{
    try {
        const QString system = c.getSystem();
        QString program;
        QString folder;
        if (system == QLatin1String("windows")) {
            program = QStringLiteral("explorer");
            folder = programDir() + QStringLiteral("\\Log");
        } else if (system == QLatin1String("mac")) {
            program = QStringLiteral("open");
            folder = programDir() + QStringLiteral("/Log");
        } else {
            program = QStringLiteral("xdg-open");
            folder = programDir() + QStringLiteral("/Log");
        }
        // One argument, no shell: blanks and shell characters in the path
        // reach the opener as they are.
        QProcess opener;
        // The opener shares this program's standard streams, so its own messages appear where
        // printLine writes.
        opener.setProcessChannelMode(QProcess::ForwardedChannels);
        opener.setInputChannelMode(QProcess::ForwardedInputChannel);
        opener.start(program, QStringList{folder});
        // -1 means no time limit. A false result means the program could not be started, for
        // instance because it is not installed.
        if (!opener.waitForStarted(-1))
            throw std::runtime_error((program + QStringLiteral(": ") + opener.errorString()).toStdString());
        // Blocks the dialog until the opener exits. Without the wait, the destructor of QProcess
        // would kill a process that is still running. The exit code is not looked at.
        opener.waitForFinished(-1);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("openLogFolder ") + QString::fromUtf8(e.what()));
    }
}

void SettingsDialog::writeSwitch(QCheckBox *box, const QString &section, const QString &key)
{
    // The counterpart of the `checkBox` helper in initUI: unchecked is stored as "False", which is
    // the one text that helper reads back as unchecked.
    c.updateConfig(section, key,
                   box->checkState() == Qt::Unchecked ? QStringLiteral("False") : QStringLiteral("True"));
}

void SettingsDialog::logging()
{
    try {
        writeSwitch(loggingCase, QStringLiteral("Logging"), QStringLiteral("logging"));
    } catch (const std::exception &e) {
        printLine(QStringLiteral("logging ") + QString::fromUtf8(e.what()));
    }
}

void SettingsDialog::chatbotControl()
{
    try {
        writeSwitch(chatbotStatus, QStringLiteral("ChatbotStatus"), QStringLiteral("ChatbotStatus"));
    } catch (const std::exception &e) {
        printLine(QStringLiteral("chatbotControl ") + QString::fromUtf8(e.what()));
    }
}

void SettingsDialog::examDataPermitControl()
{
    try {
        writeSwitch(checkExam, QStringLiteral("ExamLogging"), QStringLiteral("ExamLogging"));
    } catch (const std::exception &e) {
        printLine(QStringLiteral("examDataPermitControl ") + QString::fromUtf8(e.what()));
    }
}

void SettingsDialog::center()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const QRect g = geometry();
    // On a 1920x1080 screen a 600x363 dialog goes to (660, 358), as 717 halves down to 358.
    // geometry() leaves out the window frame, so the title bar is not counted.
    move(floorHalf(s.width() - g.width()), floorHalf(s.height() - g.height()));
}

void SettingsDialog::close()
{
    // Stored before done(), so a failed write throws to _okButton while the dialog is still open.
    // QWidget::close() is hidden, not overridden: closing the window from its title bar does not
    // come through here and leaves the stored tab width as it was.
    c.updateConfig(QStringLiteral("Tab"), QStringLiteral("tab"), QString::number(tabWidthBox->value()));
    done(1);
}
