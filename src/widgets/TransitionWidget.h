#pragma once

#include "foundation/Counter.h"

#include <QPixmap>
#include <QTimeLine>
#include <QWidget>

#include <concepts>

/// A picture of how its parent looked before a change, which fades out over the new look.
///
/// It is hidden at first, and hides itself again when the fade ends, when it is clicked and when its
/// parent is hidden. An animated widget needs no more than this:
///
///     m_transition = new TransitionWidget(this, TransitionWidget::SHOW);
///     m_transition->fade([&] { QLabel::setText(text); });
class TransitionWidget : public QWidget, public Counter
{
    Q_OBJECT

public:
    enum Flag
    {
        /// The picture is taken from the window, with all that is drawn over and under the widget.
        FROM_WINDOW = 1,
        /// initialize() shows the picture at once, instead of leaving that to start().
        SHOW = 2
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    explicit TransitionWidget(QWidget* parent, Flags flags = {FROM_WINDOW, SHOW});
    ~TransitionWidget() override;

    void setFlag(Flag flag, bool value) { m_flags.setFlag(flag, value); }

    /// Whether transitions are switched on: by the options, or by setTransitionEnabled().
    [[nodiscard]] bool enabled() const { return m_enabled; }

    /// Switches transitions on or off, from now on regardless of the options.
    void setTransitionEnabled(bool enabled);

    /// Whether a fade would be seen: transitions are on and the parent is visible.
    [[nodiscard]] bool canFade() const;

    [[nodiscard]] QTimeLine& timeLine() { return m_timeLine; }

    /// Takes the picture of @p rect (by default all) of @p widget, which is the parent (the default)
    /// or lies inside it, and moves over that place.
    void initialize(QWidget* widget = nullptr, QRect rect = {});

    /// Starts fading the picture, unless a fade is running or no picture has been taken.
    void start();

    /// Runs @p change, under a fade if canFade().
    void fade(std::invocable auto&& change)
    {
        if (canFade())
            initialize();
        change();
        start();
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void _finish();
    void _updateConfiguration();

    Flags m_flags;
    bool m_enableFromOptions = true;
    bool m_enabled = true;
    QTimeLine m_timeLine;
    QPixmap m_picture;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TransitionWidget::Flags)
