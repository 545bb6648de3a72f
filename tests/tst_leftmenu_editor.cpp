// The left menu inside the real main window, with the shipped topics: a
// snippet taken from the tree drops into the editor; a category that wants a
// new page refuses a non-empty one with the editor's warning; the category
// clicks are logged under their captions.
#include "Components/LeftMenu/Menus/leftmenu.h"
#include "editor/helpsnippet.h"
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
    void drop(const QMimeData *data, const QPoint &at = QPoint(20, 10))
    {
        QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &move);
        QDropEvent e(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &e);
    }
    // The viewport point in the middle of the character cell at `line` and
    // `column`; a column of -1 is far right of the line's end.
    QPoint cell(int line, int column) const
    {
        const long pos = editor->positionFromLineIndex(line, qMax(column, 0));
        const int x = column < 0 ? editor->viewport()->width() - 10
                                 : int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos)) + 3;
        const int y = int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos));
        return QPoint(x, y + editor->textHeight(line) / 2);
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
        QVERIFY(helpsnippet::isSnippet(data.get()));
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

    // A snippet starts on a line of its own wherever on the page it lands.
    // "@" in `expected` is the snippet.
    void snippetStartsOnALineOfItsOwn_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        const QString loop = QStringLiteral("for i in range(3):\n    print(i * 2)");
        // Below the last line, under its text: after the whole text.
        QTest::newRow("below the last line") << loop << 2 << 6 << loop + "\n@";
        QTest::newRow("after a line's end") << loop << 0 << -1
                                            << QStringLiteral("for i in range(3):\n@\n    print(i * 2)");
        QTest::newRow("inside a line's text") << loop << 1 << 7 << loop + "\n@";
        QTest::newRow("before a line's text") << loop << 1 << 2
                                              << QStringLiteral("for i in range(3):\n@\n    print(i * 2)");
        QTest::newRow("an empty line") << QStringLiteral("x = 1\n\ny = 2") << 1 << 0
                                       << QStringLiteral("x = 1\n@\ny = 2");
        QTest::newRow("after a final line break") << loop + "\n" << 2 << 0 << loop + "\n@";
    }

    void snippetStartsOnALineOfItsOwn()
    {
        QFETCH(QString, program);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, expected);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        category(QStringLiteral("Döngüler"))->click();
        QString text;
        std::unique_ptr<QMimeData> data(snippetOf(0, &text));
        QVERIFY(!text.isEmpty());
        editor->setText(program);
        // A line past the last is "below it": the cell where it would be.
        const QPoint at = line < editor->lines()
                              ? cell(line, column)
                              : cell(line - 1, column) + QPoint(0, editor->textHeight(0));
        QVERIFY(enter(data.get()));
        drop(data.get(), at);
        const QString whole = QString(expected).replace(QLatin1Char('@'), text);
        QCOMPARE(editor->text(), whole);
        // The caret after the snippet, nothing selected.
        const int end = whole.indexOf(text) + text.size();
        int caretLine = 0, caretIndex = 0;
        editor->getCursorPosition(&caretLine, &caretIndex);
        QCOMPARE(editor->positionFromLineIndex(caretLine, caretIndex), int(whole.left(end).toUtf8().size()));
        QVERIFY(!editor->hasSelectedText());
        QCOMPARE(actions().last(), "Sürükle: " + text);
        // One undo takes the whole drop back.
        editor->undo();
        QCOMPARE(editor->text(), program);
    }

    // At the same place between a call's brackets, the snippet goes on a
    // line of its own and the same text copied from elsewhere goes inside.
    void onlySnippetsGetALineOfTheirOwn()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        category(QStringLiteral("Döngüler"))->click();
        QString text;
        std::unique_ptr<QMimeData> snippet(snippetOf(0, &text));
        QMimeData copied;
        copied.setText(text);

        editor->setText(QStringLiteral("print()"));
        QVERIFY(enter(snippet.get()));
        drop(snippet.get(), cell(0, 6));
        QCOMPARE(editor->text(), "print()\n" + text);

        editor->setText(QStringLiteral("print()"));
        QVERIFY(enter(&copied));
        drop(&copied, cell(0, 6));
        QCOMPARE(editor->text(), "print(" + text + ")");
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
        QVERIFY(!helpsnippet::isSnippet(topic.get()));
        editor->setText(QString());
        QVERIFY(!enter(topic.get()));
    }
};

QTEST_MAIN(TestLeftMenuEditor)
#include "tst_leftmenu_editor.moc"
