/*
 * Passes values through the option widgets and checks what is stored and when a change is
 * announced. One data-driven test runs the same reads and writes on widgets of many kinds, each
 * made by a Factory so that the test needs just the OptionWidget interface. The tests after it
 * cover what is special to the colour field, the slider with its spin box and the font chooser.
 */
#include "framework/InformationDialog.h"
#include "options/BaseFileInfoConfigurationWidget.h"
#include "options/widgets/OptionBrowsedLineEditor.h"
#include "options/widgets/OptionCheckBox.h"
#include "options/widgets/OptionColorDisplay.h"
#include "options/widgets/OptionComboBox.h"
#include "options/widgets/OptionFontEditor.h"
#include "options/widgets/OptionFontInfo.h"
#include "options/widgets/OptionLineEditor.h"
#include "options/widgets/OptionRadioButton.h"
#include "options/widgets/OptionSlider.h"
#include "options/widgets/OptionSpinBox.h"
#include "support/gui/ConfigurationUser.h"
#include "support/gui/ModalAnswer.h"

#include <QFontDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using Factory = std::function<OptionWidget*(QWidget*)>;

// Suits widgets whose constructor takes the parent and the option's name; the others get a factory
// of their own below. The parent owns the widget that is made.
template <typename Widget>
Factory making()
{
    return [](QWidget* parent) { return new Widget(parent, "OPTION"); };
}

Options tableWith(const QString& name, const QString& value)
{
    Options options;
    options.setRaw(name, value);
    return options;
}

} // namespace

class OptionWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    // The first value has to come back as it was, while "stored" is what the second one becomes
    // when the widget writes it in its own form.
    void carriesItsValueAndAnnouncesOnlyChanges_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("stored");

        const Factory negative = [](QWidget* parent) {
            auto* box = new OptionCheckBox("", parent, "OPTION");
            box->setNegative(true);
            return box;
        };
        const Factory radio = [](QWidget* parent) { return new OptionRadioButton("", parent, "OPTION"); };
        const Factory byIndex = [](QWidget* parent) {
            auto* box = new OptionComboBox(parent, "OPTION");
            box->addItems({"a", "b", "c"});
            box->setUseValue(false);
            return box;
        };
        // This widget names its option itself, which is why the test asks for optionName().
        const Factory toolTips = [](QWidget* parent) { return new BaseFileInfoConfigurationWidget(parent); };
        // Computed here because the text form of a font differs between Qt versions.
        const QString serif = QFont("Serif", 14).toString();

        QTest::newRow("negative check box") << negative << "0"
                                            << "1"
                                            << "1";
        QTest::newRow("radio button") << radio << "0"
                                      << "1"
                                      << "1";
        QTest::newRow("spin box rounds") << making<OptionSpinBox>() << "3"
                                         << "5.6"
                                         << "6";
        // 1e30 does not fit an int, so it must be limited before it is converted; 99 is the
        // default maximum of a QSpinBox.
        QTest::newRow("spin box limits") << making<OptionSpinBox>() << "3"
                                         << "1e30"
                                         << "99";
        QTest::newRow("slider") << making<OptionSlider>() << "3"
                                << "42"
                                << "42";
        QTest::newRow("text") << making<OptionLineEditor>() << "a b"
                              << "żółw w"
                              << "żółw w";
        QTest::newRow("file") << making<OptionBrowsedLineEditor>() << "meld -n"
                              << "/a b/c"
                              << "/a b/c";
        // The first colour keeps its "#" form since nothing changed; the new one is written as
        // red, green, blue and alpha.
        QTest::newRow("colour") << making<OptionColorDisplay>() << "#136872"
                                << "#ff0080"
                                << "255,0,128,255";
        QTest::newRow("font") << making<OptionFontEditor>() << "Sans" << serif << serif;
        // The two values differ just in case, so a comparison that ignores case would miss the
        // change.
        QTest::newRow("choice by text") << making<OptionComboBox>() << "a"
                                        << "A"
                                        << "A";
        QTest::newRow("choice by index") << byIndex << "1"
                                         << "2"
                                         << "2";
        QTest::newRow("font style") << making<OptionFontInfo>() << "0"
                                    << "5"
                                    << "5";
        QTest::newRow("tool tip fields") << toolTips << "3"
                                         << "20"
                                         << "20";
    }

    void carriesItsValueAndAnnouncesOnlyChanges()
    {
        QFETCH(Factory, make);
        QFETCH(QString, first);
        QFETCH(QString, second);

        QWidget window;
        OptionWidget* widget = make(&window);
        const QString name = widget->optionName();
        int announcements = 0;
        widget->onModified(&window, [&] { ++announcements; });

        Options options = tableWith(name, first);
        widget->read(options);
        widget->write(options);
        QCOMPARE(options.text(name), first);
        // The first read() sets the starting value and must stay silent, even if the widget showed
        // something else before.
        QCOMPARE(announcements, 0);

        widget->read(tableWith(name, second));
        widget->write(options);
        QTEST(options.text(name), "stored");
        QVERIFY(announcements > 0);
    }

    void aColourIsReplacedOnlyByAnotherColour()
    {
        // An alpha of 100 would be lost if the widget wrote the colour back in "#rrggbb" form, so
        // an unchanged colour must leave the stored text alone.
        const QString translucent = "255,0,128,100";
        Options options = tableWith("OPTION", translucent);
        OptionColorDisplay widget(nullptr, "OPTION");
        widget.read(options);
        widget.write(options);
        QCOMPARE(options.text("OPTION"), translucent);

        // "#f" is an unfinished colour, which QColor does not accept; the old value stays.
        ConfigurationUser::retype(&widget, "#f");
        widget.write(options);
        QCOMPARE(options.text("OPTION"), translucent);
    }

    void theSliderAndItsSpinBoxStayEqual()
    {
        CustomSlider widget(nullptr);
        widget.slider()->setRange(0, 500);
        auto* spinBox = widget.findChild<QSpinBox*>();

        widget.setValue(300);
        // Each control is moved once and the other one read: the spin box goes from 300 to 301,
        // then Home takes the slider to its minimum, 0.
        QTest::keyClick(spinBox, Qt::Key_Up);
        QCOMPARE(widget.slider()->value(), 301);
        QTest::keyClick(widget.slider(), Qt::Key_Home);
        QCOMPARE(spinBox->value(), 0);

        auto answer = ModalAnswer::clicking<InformationDialog>("Close");
        // One past the maximum: the value is refused with a message instead of being cut to 500,
        // and the slider stays at 0.
        widget.setValue(501);
        QVERIFY(answer.text().contains("Invalid value"));
        QCOMPARE(widget.slider()->value(), 0);
    }

    void theFontChooserChangesTheFontOnlyWhenAccepted()
    {
        FontEditor editor(nullptr);
        editor.setFont(QFont("Sans", 10));
        QSignalSpy changes(&editor, &FontEditor::fontChanged);
        // Picks the same font whichever button follows, so that the button alone makes the
        // difference.
        const auto choose = [&](const QString& button) {
            auto answer = ModalAnswer::to<QFontDialog>([&](QFontDialog& dialog) {
                dialog.setCurrentFont(QFont("DejaVu Serif", 14));
                ModalAnswer::click(dialog, button);
            });
            QTest::mouseClick(editor.findChild<QToolButton*>(), Qt::LeftButton);
            return editor.findChild<QLabel*>()->text();
        };

        QCOMPARE(choose("Cancel"), "Sans, 10pt");
        QCOMPARE(choose("OK"), "DejaVu Serif, 14pt");
        QCOMPARE(changes.size(), 1);
    }
};

QTEST_MAIN(OptionWidgetsTest)
#include "OptionWidgetsTest.moc"
