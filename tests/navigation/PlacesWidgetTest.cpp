/*
 * Drives a PlacesWidget with real menus, drags, keys and dialogs, and checks the entries it shows
 * and the resource file that carries them from one run to the next. Each test gets its own
 * temporary directory and its own file there. Most checks go through column(), which turns the
 * entries into one line of text. A restart is played by quit() followed by start(): the first
 * announces the end of the program and drops the panel, the second builds a new one on the same
 * file. Dialogs are answered by a ModalAnswer that is set up before the menu entry or key that
 * opens them.
 */
#include "Gestures.h"
#include "foundation/DebugOutput.h"
#include "foundation/ResourceFile.h"
#include "foundation/XmlNames.h"
#include "framework/WarningDialog.h"
#include "navigation/BaseFileIconProvider.h"
#include "navigation/path/PathEditor.h"
#include "navigation/path/PathEditorItem.h"
#include "navigation/places/PlacesToolTipWidget.h"
#include "navigation/places/PlacesWidget.h"
#include "navigation/places/PlacesWidgetItem.h"
#include "navigation/places/PlacesWidgetItemDialog.h"
#include "support/TestApplication.h"
#include "support/gui/ModalAnswer.h"
#include "widgets/IconSizeMenu.h"

#include <QAction>
#include <QDropEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Gestures::patience;

namespace {

struct SquareIcons : BaseFileIconProvider
{
    // The content of the pixmap does not matter. The tests need only an icon that is not null and
    // has a fixed size, whatever file is asked about.
    QIcon icon(const BaseFileInfo&) override { return QPixmap(16, 16); }
};

/// Fills in the entry dialog from the keyboard, and confirms it.
ModalAnswer fillIn(const QString& label, const QString& location, bool remote = false)
{
    // The values are copied into the function, since it runs later, when the dialog is open and
    // the arguments are gone.
    return ModalAnswer::to<PlacesWidgetItemDialog>([=](PlacesWidgetItemDialog& dialog) {
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        // The first line edit takes the label and the second the location. Each is emptied by key
        // before typing, because typing an empty text alone would leave the old one in place.
        for (const auto& [field, text] : {std::pair(fields.at(0), label), {fields.at(1), location}}) {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, text);
        }
        // A click toggles the box, so it is made only if the state differs from the wanted one.
        if (dialog.isRemote() != remote)
            ModalAnswer::click(dialog, "Remote location");
        ModalAnswer::click(dialog, "Ok");
    });
}

} // namespace

class PlacesWidgetTest : public QObject
{
    Q_OBJECT

    void start()
    {
        // The fixed place and size matter to tests that use plain coordinates: (40, 300) and (10,
        // 390) lie inside the panel but below a short column.
        panel = std::make_unique<PlacesWidget>();
        panel->setGeometry(50, 50, 300, 400);
        QVERIFY(Gestures::showActive(*panel));
    }

    // aboutToQuit is a private signal that cannot be emitted from here, so it is called by name.
    // cleanup() drops the panel without it, which is no orderly end of the program.
    void quit()
    {
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
        panel.reset();
    }

    // Creates missing parents as well and succeeds if the folder is already there, so the same
    // call brings back a folder that a test has removed.
    File folder(const QString& name) const
    {
        QDir(root->path()).mkpath(name);
        return root->filePath(name);
    }

    void addFolders(const QStringList& names) const
    {
        for (const QString& name : names)
            panel->add(BaseFileInfo::fromDisk(folder(name)));
    }

    /// The entries in their places on the screen, hidden ones included.
    QList<PlacesWidgetItem*> entries() const
    {
        // Goes by the layout and not by the list of children, because a drag changes the place and
        // not the order of creation. activate() brings the geometry up to date first, on which
        // below() and above() rely.
        QLayout* layout = panel->layout();
        layout->activate();
        QList<PlacesWidgetItem*> items;
        for (int index = 0; index < layout->count(); ++index) {
            if (auto* item = qobject_cast<PlacesWidgetItem*>(layout->itemAt(index)->widget()))
                items << item;
        }
        return items;
    }

    // The label has to exist, since otherwise the index is one past the end of the list. Of
    // several entries with the same label the first is returned.
    PlacesWidgetItem& entry(const QString& label) const
    {
        const QList<PlacesWidgetItem*> items = entries();
        return *items.at(std::ranges::find(items, label, &PlacesWidgetItem::label) - items.begin());
    }

    /// Reads as "Home a | (b)": a bar for a separator, brackets around what is hidden.
    QString column() const
    {
        QStringList labels;
        for (const PlacesWidgetItem* item : entries()) {
            const QString label = item->isSeparator() ? "|" : item->label();
            labels << (item->isHidden() ? '(' + label + ')' : label);
        }
        return labels.join(u' ');
    }

    // Both points are in the panel's coordinates, two pixels inside the lower or upper edge of the
    // entry. A drop there means behind the entry or in front of it.
    QPoint below(const QString& label) const { return {40, entry(label).geometry().bottom() - 2}; }
    QPoint above(const QString& label) const { return {40, entry(label).y() + 2}; }

    QStringList menuOn(const QString& label, const QString& choice = {}) const
    {
        return Gestures::useContextMenu(*panel, below(label), choice);
    }

    void click(const QString& label) const { QTest::mouseClick(&entry(label), Qt::LeftButton); }

    /// Returns the action with which the panel took @p data, as another program would see it.
    Qt::DropAction drop(const QMimeData& data, const QPoint& position) const
    {
        // Shift asks for a move where one is offered. A source that is told of a move would delete
        // its originals, so the action handed back is worth checking. The events are sent
        // directly, without a drag on the screen.
        const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(position, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(panel.get(), &enter);
        // A refused enter event ends the matter, as in a real drag, where no drop would follow.
        if (!enter.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent drop(position, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(panel.get(), &drop);
        return drop.dropAction();
    }

    File resourceFile() const { return root->filePath(".rc"); }

private slots:
    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        application = std::make_unique<TestApplication>();
        // The option has to be set before start(), so that the panel works on the file in the
        // temporary directory.
        OptionStore::get().set("RC_FILE", QString(resourceFile()));
        start();
    }

    void cleanup()
    {
        // The panel goes before the application object it was built under. The directory stays
        // until init() replaces it.
        panel.reset();
        application.reset();
    }

    void startsWithAHomeThatStays()
    {
        QCOMPARE(column(), "Home");
        QCOMPARE(menuOn("Home").mid(0, 3), QStringList({"Add Entry...", "Add Separator", "Hide 'Home'"}));
        // The menu was last opened on Home, and actions with a shortcut are triggered as if their
        // keys were pressed. None of them may change or remove that entry.
        for (QAction* action : panel->actions()) {
            if (!action->shortcut().isEmpty())
                action->trigger();
        }
        QCOMPARE(column(), "Home");

        SquareIcons provider;
        panel->setIconProvider(&provider);
        QVERIFY(!entry("Home").icon().isNull());

        QSignalSpy selected(panel.get(), &PlacesWidget::itemSelected);
        click("Home");
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0][0].value<BaseFileInfo>().file(), QDir::homePath());

        // A lost option file brings the default places back, but not twice.
        panel->insert(-1, BaseFileInfo("/", BaseFileInfo::FOLDER));
        QCOMPARE(column(), "Root Home");
        // Index -1 has put Root in front. Withdrawing the option brings Home back to the front,
        // with Root behind it and no second Home.
        application->configure("PLACES_HAS_DEFAULTS", false);
        QCOMPARE(column(), "Home Root");
    }

    void arrangementComesBackAfterARestart()
    {
        // The file starts with an attribute that is not the panel's own. It has to survive the
        // panel's saving, which is checked after the restart.
        QDomDocument document;
        document.setContent(QString("<Options kept='yes'/>"));
        QVERIFY(ResourceFile(resourceFile()).replace(document.documentElement()));

        // The label is left empty and the location ends in a slash; the entry still has to be
        // called "R&D", after its folder.
        auto dialog = fillIn({}, folder("R&D") + '/');
        menuOn("Home", "Add Entry...");
        QVERIFY(dialog.wait());
        // New entries go behind the one that was clicked: first "Home R&D", then "Home | R&D".
        menuOn("Home", "Add Separator");

        PathEditor bar;
        bar.setDragEnabled(true);
        bar.setPath(folder("dragged/deeper"));
        bar.setGeometry(400, 50, 800, 30);
        QVERIFY(Gestures::showActive(bar));
        // Counted from the end, index 1 is the component before the last, here "dragged" and not
        // "deeper". The bar starts at x = 400, clear of the panel, which ends at 350.
        QWidget* component = bar.findChildren<PathEditorItem*>().rbegin()[1];
        QTRY_VERIFY_WITH_TIMEOUT(component->isVisible(), patience);
        QVERIFY(Gestures::drag(*component, *panel, {40, 300}));
        QCOMPARE(column(), "Home | R&D dragged");
        // Dragging a component out of the bar must not act as a click on it, which would lead to
        // "dragged".
        QCOMPARE(bar.path(), folder("dragged/deeper"));

        QVERIFY(Gestures::drag(entry("dragged"), *panel, above("Home")));
        menuOn("R&D", "Hide 'R&D'");
        QCOMPARE(column(), "dragged Home | (R&D)");

        quit();
        start();
        QCOMPARE(column(), "dragged Home | (R&D)");
        QCOMPARE(panel->items().last().file(), folder("R&D"));
        QVERIFY(entry("Home").hasFlag(LocalFileInfo::READ_ONLY));
        QCOMPARE(ResourceFile(resourceFile()).read("Options").attribute("kept"), "yes");

        QFile file(resourceFile());
        QVERIFY(file.open(QFile::ReadOnly));
        // A save would set the current time, so an unchanged time of 1000 seconds shows that
        // quitting without changes writes nothing.
        QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1000), QFile::FileModificationTime));
        quit();
        QCOMPARE(resourceFile().lastModified(), 1000);
    }

    void keepsWhatAnotherInstanceAddedOrRemoved()
    {
        addFolders({"a", "b"});
        quit();
        ResourceFile::hold(resourceFile());
        // The guard covers a failed check, which leaves the function early. On the normal path
        // release() has already been called once when the guard runs.
        const auto release = qScopeGuard([] { ResourceFile::release(); });
        start();
        QCOMPARE(column(), "Home a b");

        // The other instance, on the same file, removes "b", adds "c", and quits first.
        QFile file(resourceFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&file));
        file.close();
        QDomElement places = document.documentElement().firstChildElement(XmlNames::fileInfoList);
        LocalFileInfo::List theirs(places);
        theirs.removeLast();
        theirs.append(LocalFileInfo(BaseFileInfo::fromDisk(folder("c"))));
        // The list of the other instance now reads Home, a, c, while this panel still shows Home,
        // a, b.
        document.documentElement().replaceChild(theirs.domElement(document), places);
        QSaveFile other(resourceFile());
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(document.toByteArray());
        QVERIFY(other.commit());

        // On quitting, the panel's own change has to be joined with the file: "b" stays removed,
        // "c" stays added and "d" is new, which gives "Home a c d". Writing the panel's list as it
        // stands would bring "b" back and lose "c".
        addFolders({"d"});
        quit();
        QVERIFY(ResourceFile::release());
        start();
        QCOMPARE(column(), "Home a c d");
    }

    void dragLandsOnItsLineAndIsNoClick()
    {
        addFolders({"a", "b", "c", "d"});
        menuOn("d", "Hide 'd'");
        menuOn("b", "Hide 'b'");
        QSignalSpy selected(panel.get(), &PlacesWidget::itemSelected);

        QImage picture;
        // With "b" hidden, the space below "a" ends where "c" begins, so the line for the drop is
        // expected at the top of "c".
        const int gap = entry("c").y();
        // The picture is taken while the button is still down, since the line is there only during
        // the drag.
        QVERIFY(
            Gestures::drag(entry("Home"), *panel, below("a"), [&] { picture = panel->grab().toImage(); }));
        QCOMPARE(picture.pixelColor(0, gap), panel->palette().color(QPalette::WindowText));
        // Home lands directly behind "a" and in front of the hidden "b", as the drop was aimed at
        // "a".
        QCOMPARE(column(), "a Home (b) c (d)");

        // Dropping an entry at its own edges must change nothing. In particular it must not jump
        // over its hidden neighbours "b" and "d".
        for (const QPoint& besideItself : {above("c"), below("c")}) {
            QVERIFY(Gestures::drag(entry("c"), *panel, besideItself));
            QCOMPARE(column(), "a Home (b) c (d)");
        }
        QVERIFY(selected.isEmpty());
    }

    void takesOnlyLocalFoldersAndNeverMovesThem()
    {
        addFolders({"last"});
        const File document = root->filePath("document");
        QVERIFY(document.create());

        QMimeData urls;
        // The folders "web" and "far" really exist on this disk. Only the scheme and the host name
        // can therefore be the reason to refuse them, while the third address is local but names a
        // plain file.
        urls.setUrls({QUrl("https://example.org" + folder("web")), QUrl("file://elsewhere" + folder("far")),
                      QUrl::fromLocalFile(document)});
        QCOMPARE(drop(urls, below("Home")), Qt::IgnoreAction);

        urls.setUrls(urls.urls() << QUrl::fromLocalFile(folder("a#1") + '/')
                                 << QUrl::fromLocalFile(folder("b")));
        // A mixed drop takes what fits and skips the rest. "a#1" shows that the "#" is not read as
        // the start of a fragment, and the trailing slash does not end up in the label.
        QCOMPARE(drop(urls, below("Home")), Qt::CopyAction);
        QCOMPARE(column(), "Home a#1 b last");

        QMimeData records;
        records.setData(BaseFileInfo::mimeType, R"(<FileInfoList>
            <FileInfo File=".." Type="6"/><FileInfo File="/x/document" Type="1"/><FileInfo Type="2"/>
            <FileInfo File="/x/plain" Type="2"/><FileInfo File="/x/y" Alias="alias" Type="2"/></FileInfoList>)");
        drop(records, above("Home"));
        // Of the five records only the last two arrive. They keep their order in front of Home,
        // and the alias is used as the label instead of "y".
        QCOMPARE(column(), "plain alias Home a#1 b last");
    }

    void refusesInvalidLocations_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QString>("command");
        QTest::newRow("missing") << "Add Entry..."
                                 << "/no/such/folder" << false << "Add";
        // A remote location cannot be looked up on this disk, but an empty one is refused all the
        // same. "/dev/null" in the next row exists and is still no folder.
        QTest::newRow("empty remote") << "Add Entry..."
                                      << "" << true << "Add";
        QTest::newRow("file") << "Edit 'a'"
                              << "/dev/null" << false << "Edit";
    }

    void refusesInvalidLocations()
    {
        QFETCH(QString, choice);
        QFETCH(QString, location);
        QFETCH(bool, remote);
        QFETCH(QString, command);
        addFolders({"a"});

        auto dialog = fillIn("new", location, remote);
        // Both answers have to be ready before the menu is used, because confirming the entry
        // dialog is what brings up the warning.
        auto warning = ModalAnswer::clicking<WarningDialog>("Close");
        menuOn("a", choice);
        QVERIFY(warning.wait());
        QCOMPARE(warning.text(), QString("Places item is invalid. <%1 Entry> canceled.").arg(command));
        QCOMPARE(column(), "Home a");
    }

    void editsALostPlaceIntoARemoteOne()
    {
        panel->add(BaseFileInfo("/no/such/place", BaseFileInfo::FOLDER));
        QSignalSpy added(panel.get(), &PlacesWidget::remoteItemAdded);
        auto dialog = fillIn("server", "/srv/cvs", true);
        menuOn("place", "Edit 'place'");
        QVERIFY(dialog.wait());

        QCOMPARE(added.size(), 1);
        const BaseFileInfo place = panel->items().last();
        QCOMPARE(place, BaseFileInfo("/srv/cvs", BaseFileInfo::FOLDER | BaseFileInfo::REMOTE));
        // The entry was invalid while its local folder was missing. As a remote one it counts as
        // valid until it is told otherwise.
        QVERIFY(entry("server").isValid());

        // The same path without the remote flag is another place, so the call finds no entry and
        // returns false. Only the full match changes the state.
        QVERIFY(!panel->setItemIsValid(BaseFileInfo("/srv/cvs"), false));
        QVERIFY(panel->setItemIsValid(place, false));
        QVERIFY(!entry("server").isValid());
    }

    void followsAFolderThatGoesAndComesBack()
    {
        addFolders({"disk/work"});
        // Two entries share one folder. Removing the twin must not end the watch on the folder
        // that "work" still needs.
        panel->add("twin", panel->items().last());
        menuOn("twin", "Remove 'twin'");
        QCOMPARE(column(), "Home work");

        // The parent goes too, so the entry has to notice the return of a path of which two levels
        // are missing.
        QVERIFY(folder("disk").removeRecursive());
        QTRY_VERIFY_WITH_TIMEOUT(!entry("work").isValid(), patience);
        QSignalSpy selected(panel.get(), &PlacesWidget::itemSelected);
        click("work");
        // A click on an entry whose folder is gone selects nothing.
        QVERIFY(selected.isEmpty());

        folder("disk/work");
        QTRY_VERIFY_WITH_TIMEOUT(entry("work").isValid(), patience);
    }

    void followsEveryFolderOfALongColumn()
    {
        QStringList names;
        for (int index = 0; index < 600; ++index)
            names << QString("long/%1").arg(index);
        addFolders(names);

        // Looks at one folder in the middle and at the very last of 600, so that a limit on the
        // number of watched folders would show.
        for (const int index : {299, 599}) {
            const QString label = QString::number(index);
            QVERIFY(folder("long/" + label).removeRecursive());
            QTRY_VERIFY_WITH_TIMEOUT(!entry(label).isValid(), patience);
            folder("long/" + label);
            QTRY_VERIFY_WITH_TIMEOUT(entry(label).isValid(), patience);
        }
    }

    void aFolderOfManyPlacesGoesInOneLook()
    {
        QStringList names;
        for (int index = 0; index < 600; ++index)
            names << QString("many/%1").arg(index);
        addFolders(names);

        // Each look at the column is traced once; one for each place that went would make the removal cost
        // the square of the places.
        const QString trace = root->filePath("trace");
        DebugOutput::setFile(trace);
        DebugOutput::setLevel(1);
        QVERIFY(folder("many").removeRecursive());
        // The first entry is Home, whose folder still exists, so it is left out.
        QTRY_VERIFY_WITH_TIMEOUT(std::ranges::none_of(entries().mid(1), &PlacesWidgetItem::isValid),
                                 patience);
        // Tracing ends before the file is read, so that later looks are not counted.
        DebugOutput::setLevel(0);
        DebugOutput::setFile({});
        QFile looks(trace);
        QVERIFY(looks.open(QFile::ReadOnly));
        // A few looks are allowed, since the removal may be noticed in several portions, but 600
        // places must not lead to 600 looks.
        QVERIFY(looks.readAll().count("PlacesWidget::_updateItems.") <= 3);

        folder("many/300");
        QTRY_VERIFY_WITH_TIMEOUT(entry("300").isValid(), patience);
        // The common parent has come back together with "300" alone. Each entry has to check its
        // own folder, so "301" stays invalid.
        QVERIFY(!entry("301").isValid());
    }

    void showsHiddenEntriesOnRequest()
    {
        addFolders({"a"});
        // The list was read before the choice took effect, when nothing was hidden yet, so there
        // was nothing to offer.
        QVERIFY(!menuOn("a", "Hide 'a'").contains("Show All Entries"));
        menuOn("Home", "Show All Entries");
        quit();
        start();
        QCOMPARE(column(), "Home a");

        menuOn("a", "Hide 'a'");
        menuOn("Home");
        // The second "Hide 'a'" takes the mark off again: the option is now off, and "a" is shown
        // without it.
        QVERIFY(!OptionStore::get().get<bool>("PLACES_SHOW_ALL_ENTRIES"));
        QCOMPARE(column(), "Home a");
    }

    void actionsSpareEntriesThatAreGone()
    {
        addFolders({"a"});
        auto dialog = ModalAnswer::to<PlacesWidgetItemDialog>([this](PlacesWidgetItemDialog& editor) {
            panel->clear();
            // Objects given to deleteLater() would live on while the dialog is open. Delivering
            // the event here destroys them at once, so that Ok is pressed for an entry that no
            // longer exists.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ModalAnswer::click(editor, "Ok");
        });
        menuOn("a", "Edit 'a'");
        QVERIFY(dialog.wait());

        addFolders({"b"});
        // Actions may still carry the name of the lost entry. Triggering them must neither bring
        // "a" back nor hit "b", which has taken its place.
        for (QAction* action : panel->actions()) {
            if (action->text().endsWith("'a'"))
                action->trigger();
        }
        QCOMPARE(column(), "b");
    }

    void keysOfTheMenuWorkOnTheSelectedEntry()
    {
        addFolders({"a", "b"});
        // Stands for the file browser's Delete, which the same key must not reach from the panel.
        QAction deleteFiles;
        deleteFiles.setShortcut(QKeySequence::Delete);
        panel->addAction(&deleteFiles);
        QSignalSpy deleted(&deleteFiles, &QAction::triggered);
        // Keys go to the window, so that Qt chooses among the shortcuts as it does for a real key.
        // Sending them to one widget would miss the contest between the two Delete actions.
        const auto press = [this](Qt::Key key) { QTest::keyClick(panel->windowHandle(), key); };

        click("a");
        auto dialog = fillIn("renamed", folder("a"));
        press(Qt::Key_F2);
        QVERIFY(dialog.wait());
        QCOMPARE(column(), "Home renamed b");
        press(Qt::Key_Delete);
        QCOMPARE(column(), "Home b");

        // Home can be neither removed nor edited, but the panel still has to claim the keys. If it
        // let Delete through, the action that stands for deleting files would fire.
        click("Home");
        press(Qt::Key_Delete);
        press(Qt::Key_F2);
        QCOMPARE(column(), "Home b");
        QVERIFY(deleted.isEmpty());
    }

    void iconSizeReachesOldAndNewEntries()
    {
        const QSize usual = entry("Home").iconSize();
        const QList<QAction*> sizes = panel->findChild<IconSizeMenu*>()->actions();
        sizes.last()->trigger();
        // "a" is made after the choice and Home before it, so both ways of getting the size are
        // covered. The first size in the menu is the usual one.
        addFolders({"a"});
        QCOMPARE(entry("Home").iconSize(), QSize(48, 48));
        QCOMPARE(entry("a").iconSize(), QSize(48, 48));

        sizes.first()->trigger();
        QCOMPARE(entry("a").iconSize(), usual);
    }

    void entriesKeepTheSizeOfTheirLabels()
    {
        addFolders({"a"});
        PlacesWidgetItem& item = entry("a");
        SquareIcons provider;
        panel->setIconProvider(&provider);
        const QSize narrow = item.minimumSize();

        item.setText("a label of many words");
        const QSize wide = item.minimumSize();
        // The old label "a" is part of the new one, so the growth has to cover at least the
        // remaining words.
        QVERIFY(wide.width() - narrow.width() >= item.fontMetrics().horizontalAdvance("label of many words"));
        // Hiding must not change the measured size, and turning into a separator and back must
        // bring it back whole.
        item.setFlag(LocalFileInfo::HIDDEN, true);
        QCOMPARE(item.minimumSize(), wide);

        item.setIsSeparator(true);
        QCOMPARE(item.minimumSize(), QSize(0, 3));
        item.setIsSeparator(false);
        QCOMPARE(item.minimumSize(), wide);

        QFont larger = item.font();
        larger.setPointSizeF(2 * larger.pointSizeF());
        item.setFont(larger);
        // At double size the text needs about twice its old width, so it grows by about half of
        // the new width. Asking for a third leaves room for rounding in the font.
        QVERIFY(item.minimumWidth() - wide.width() >=
                item.fontMetrics().horizontalAdvance("label of many words") / 3);
        QVERIFY(item.minimumHeight() > wide.height());
    }

    void hoveringShowsTheToolTip()
    {
        application->configure("SHOW_TOOLTIPS", true);
        application->configure("TOOLTIP_DELAY", 0);
        panel->add("<b>far</b>", BaseFileInfo("/srv", BaseFileInfo::FOLDER | BaseFileInfo::REMOTE));
        const auto* tip = panel->findChild<PlacesToolTipWidget*>();

        // Qt ignores a move to where the last simulated click was, so the pointer comes in from outside.
        QCursor::setPos(1000, 800);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->underMouse(), patience);
        QCursor::setPos(panel->mapToGlobal(below("<b>far</b>")));
        // The label has to appear letter by letter. If it were taken for markup, labelTexts()
        // would return "(markup)" in its place.
        QTRY_COMPARE_WITH_TIMEOUT(Gestures::labelTexts(*tip),
                                  QStringList({"<b>far</b>", "Path:", "/srv (remote)"}), patience);
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), patience);
        // This point is still inside the panel but below the entries, so the tip has to go
        // although the pointer has not left the widget.
        QCursor::setPos(panel->mapToGlobal(QPoint(10, 390)));
        QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), patience);
    }

private:
    // Declared first and so destroyed last: the directory has to outlast the panel that works on
    // the file in it.
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<TestApplication> application;
    std::unique_ptr<PlacesWidget> panel;
};

QTEST_MAIN(PlacesWidgetTest)
#include "PlacesWidgetTest.moc"
