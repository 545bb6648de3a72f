// The left menu inside the real main window, with the shipped topics: a
// snippet taken from the tree drops into the editor; a category that wants a
// new page refuses a non-empty one with the editor's warning; the category
// clicks are logged under their captions.
#include "Components/LeftMenu/Menus/leftmenu.h"
#include "kivra.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QTreeView>
#include <QtTest>
#include <memory>

class TestLeftMenuEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;
    kivra::CodeEditor *editor = nullptr;

    QStringList actions() const
    {
        QFile f(kivra::file_to_write);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        for (const auto &r : nlohmann::ordered_json::parse(f.readAll().toStdString()))
            out << QString::fromStdString(r["action"].get<std::string>());
        return out;
    }
    QToolButton *category(const QString &caption) const
    {
        for (QToolButton *b : qAsConst(w->menus->toolButtons))
            if (b->text() == caption)
                return b;
        return nullptr;
    }
    // The drag data of the first snippet of the first subtopic of the
    // top-level topic in `row`.
    QMimeData *snippetOf(int row, QString *text)
    {
        QAbstractItemModel *model = w->menus->treeView->model();
        const QModelIndex snippet = model->index(0, 0, model->index(0, 0, model->index(row, 0)));
        *text = snippet.data().toString();
        return model->mimeData({snippet});
    }
    bool enter(const QMimeData *data)
    {
        QDragEnterEvent e(QPoint(20, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &e);
        return e.isAccepted();
    }
    void drop(const QMimeData *data)
    {
        QDragMoveEvent move(QPoint(20, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &move);
        QDropEvent e(QPointF(20, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &e);
    }

private slots:
    void init()
    {
        kivraInitResources();
        leftmenu::UcLMMenus::jsonFiles.clear();
        treehelpdialog::descriptions.clear();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        w = std::make_unique<kivra::MainWindow>();
        w->new_();
        editor = w->textPad;
        QFile::remove(kivra::file_to_write);
    }
    void cleanup()
    {
        w.reset();
        dir.reset();
    }

    void menuInTheWindow()
    {
        QCOMPARE(w->menus->listWidget->count(), 10);
        QCOMPARE(w->menus->solmenu.data(), static_cast<QWidget *>(w->menus));
        // Every topic of every category has its title in the dialog's table.
        QVERIFY(treehelpdialog::descriptions.size() > 50);
        QCOMPARE(treehelpdialog::descriptions.entries(), w->menus->descriptions.entries());
        QVERIFY(!TreeHelpDialog::getKey(QStringLiteral("Döngüler")).isNull());
        QCOMPARE(w->menus->forceNewPage, std::optional<bool>(false));
        // The up arrow at the first category chooses nothing and logs nothing.
        w->menus->upButton->click();
        QCOMPARE(actions(), QStringList{});
        category(QStringLiteral("Temel\nKavramlar"))->click();
        QCOMPARE(w->menus->width(), 427);
        QCOMPARE(actions(), QStringList{"Solmenü_Tıkla: TemelKavramlar"});
        // An arrow move is logged as a click on the new category.
        w->menus->downButton->click();
        QCOMPARE(actions(), (QStringList{"Solmenü_Tıkla: TemelKavramlar", "Solmenü_Tıkla: Değişkenlerve Tipler"}));
    }

    void snippetDropsIntoTheEditor()
    {
        category(QStringLiteral("Döngüler"))->click();
        QString text;
        std::unique_ptr<QMimeData> data(snippetOf(0, &text));
        QCOMPARE(data->text(), text);
        QVERIFY(text.startsWith(QStringLiteral("for i in range(5):")));
        // A category without the rule takes snippets on a page with code too.
        editor->setText(QStringLiteral("# benim kodum\n"));
        QVERIFY(enter(data.get()));
        editor->setText(QString());
        QVERIFY(enter(data.get()));
        drop(data.get());
        QCOMPARE(editor->text(), text);
        QCOMPARE(actions(), (QStringList{"Solmenü_Tıkla: Döngüler", "Sürükle: " + text}));
    }

    void turtleWantsANewPage()
    {
        category(QStringLiteral("Turtle"))->click();
        QCOMPARE(w->menus->forceNewPage, std::optional<bool>(true));
        QString text;
        std::unique_ptr<QMimeData> data(snippetOf(0, &text));
        QVERIFY(text.contains(QStringLiteral("import turtle")));

        editor->setText(QStringLiteral("x = 1\n"));
        QVERIFY(!enter(data.get()));
        QVERIFY(editor->warningMes && editor->warningMes->isVisible());
        QVERIFY(editor->warningMes->text().startsWith(QStringLiteral("Sürüklemek istediğiniz sayfada")));
        editor->warningMes->close();
        QCOMPARE(editor->text(), QStringLiteral("x = 1\n"));

        // An empty page takes it.
        editor->setText(QString());
        QVERIFY(enter(data.get()));
        drop(data.get());
        QCOMPARE(editor->text(), text);

        // Back to a category without the rule.
        category(QStringLiteral("Koşullar"))->click();
        QCOMPARE(w->menus->forceNewPage, std::optional<bool>(false));
        QVERIFY(enter(data.get()));
    }

    void topicRowsAreNoSnippets()
    {
        category(QStringLiteral("Fonksiyonlar"))->click();
        QAbstractItemModel *model = w->menus->treeView->model();
        std::unique_ptr<QMimeData> topic(model->mimeData({model->index(0, 0)}));
        QVERIFY(!topic->hasText());
        editor->setText(QString());
        QVERIFY(!enter(topic.get()));
    }
};

QTEST_MAIN(TestLeftMenuEditor)
#include "tst_leftmenu_editor.moc"
