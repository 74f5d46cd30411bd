/*
 * Turns pointer events on a label into signals and describes the label to assistive technology.
 * Whether an area counts as a button isn't stored: pressable() looks for a receiver of clicked at
 * each query, and the accessible role and actions follow from it. Both a real left click and an
 * accessible press emit pressed, released and clicked in that order.
 */
#include "ui/ImageArea.h"

#include <QAccessibleWidget>
#include <QMetaMethod>
#include <QMouseEvent>

namespace {
// What assistive technology sees of an image area: a button with a press
// action while it is pressable, otherwise a picture; named by its words.
class ImageAreaAccessible : public QAccessibleWidget {
public:
    explicit ImageAreaAccessible(ImageArea* area) : QAccessibleWidget(area, QAccessible::Graphic) {}

    QAccessible::Role role() const override { return area()->pressable() ? QAccessible::Button : QAccessible::Graphic; }
    QStringList actionNames() const override
    {
        return area()->pressable() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& action) override
    {
        // Checked again here, since the receiver may have been disconnected after the action names
        // were read.
        if (action == pressAction() && area()->pressable())
            area()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ImageArea* area() const { return static_cast<ImageArea*>(widget()); }
};

QAccessibleInterface* accessibleImageArea(const QString& className, QObject* object)
{
    if (className == QLatin1String("ImageArea") && object && object->isWidgetType())
        return new ImageAreaAccessible(static_cast<ImageArea*>(object));
    return nullptr;
}
}  // namespace

ImageArea::ImageArea(QWidget* parent) : QLabel(parent)
{
    // The static initialiser runs once, with the first area made, so the factory isn't installed
    // again for each one.
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleImageArea), true);
    Q_UNUSED(factoryInstalled);
    setScaledContents(true);
    setMouseTracking(true);
}

bool ImageArea::pressable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ImageArea::clicked));
}

void ImageArea::click()
{
    emit pressed(Qt::LeftButton);
    emit released();
    emit clicked();
}

void ImageArea::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void ImageArea::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit left();
}

void ImageArea::mousePressEvent(QMouseEvent* event)
{
    // The label's own handler isn't called, and accepting the event keeps it from passing on to
    // the parent widget.
    event->accept();
    emit pressed(event->button());
}

void ImageArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit released();
    // A release ends the press for any button and at any position, but only the left button let go
    // inside the area is a click; dragging out before release cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
