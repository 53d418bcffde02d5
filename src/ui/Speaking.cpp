#include "ui/Speaking.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QTimer>

#include <optional>

namespace ui {

namespace {

// How long the mouse rests on a caption before it is said: long enough that a pointer
// passing over on its way elsewhere says nothing.
constexpr int kRestMs = 300;

class CaptionVoice final : public QObject {
public:
    CaptionVoice(QAbstractButton *button, Say say)
        : QObject(button)
        , button_(button)
        , say_(std::move(say)) {
        rest_.setSingleShot(true);
        rest_.setInterval(kRestMs);
        connect(&rest_, &QTimer::timeout, this, [this] { sayCaption(); });
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Only a focus the learner moved: the focus coming back as a message box
            // closes, or with a click (the rest has said it), says nothing again; nor
            // does an option chosen as the focus came (the arrow keys in a group with a
            // choice), whose box speaks instead.
            if (button_->isChecked())
                break;
            switch (static_cast<QFocusEvent *>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
            case Qt::OtherFocusReason:
                rest_.stop();
                sayCaption();
                break;
            default:
                break;
            }
            break;
        case QEvent::Enter:
            // The pointer found where it clicked, as the box the click brought closes,
            // has not moved: it was not brought to rest there.
            if (static_cast<QEnterEvent *>(event)->globalPosition() != clickedAt_)
                rest_.start();
            break;
        case QEvent::MouseButtonPress:
            clickedAt_ = static_cast<QMouseEvent *>(event)->globalPosition();
            rest_.stop();
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            rest_.stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void sayCaption() {
        if (button_->isVisible() && !button_->text().isEmpty())
            say_(button_->text());
    }

    QAbstractButton *button_;
    Say say_;
    QTimer rest_;
    std::optional<QPointF> clickedAt_;
};

} // namespace

void sayCaptionOnFocusOrRest(QAbstractButton *button, const Say &say) {
    if (say)
        new CaptionVoice(button, say);
}

} // namespace ui
