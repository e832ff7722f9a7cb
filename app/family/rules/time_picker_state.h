#pragma once

// The schedule time picker's state: an hour wheel (00-23) and a minute wheel (00-59)
// that a desktop user sets with the mouse wheel, a click on a number, the arrow keys or
// by typing the digits.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

class TimePickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY changed)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY changed)
    Q_PROPERTY(int field READ field WRITE setField NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    enum Field { Hours = 0, Minutes = 1 };
    Q_ENUM(Field)

    explicit TimePickerState(QObject *parent = nullptr);

    int hour() const { return m_hour; }
    // Out-of-range values are brought into the wheel's range (wrapping round).
    void setHour(int hour);
    int minute() const { return m_minute; }
    void setMinute(int minute);
    // The wheel that keys and typed digits go to.
    int field() const { return m_field; }
    void setField(int field);
    // "HH:MM", the form the schedule stores.
    QString text() const;

    // Moves a wheel by `steps` values, wrapping round (23 + 1 is 00).
    Q_INVOKABLE void step(int field, int steps);
    // A mouse-wheel turn over a wheel, in eighths of a degree as Qt reports it (one
    // notch is 120): each whole notch turned away from the user shows the value before,
    // towards the user the value after; the rest of a fine touchpad turn is kept for the
    // next one.
    Q_INVOKABLE void turn(int field, int angleDelta);
    // A click on a number of a wheel: that value, and that wheel takes the keys.
    Q_INVOKABLE void pick(int field, int value);
    // A typed digit, as on a clock: the first digit of a field stands alone until the
    // second one comes; a first digit that no second digit could follow (3-9 for the
    // hour, 6-9 for the minute) stands alone at once. A finished hour hands the keys to
    // the minutes. A second digit that makes no valid value starts the field afresh.
    Q_INVOKABLE void typeDigit(int digit);
    // A key pressed while the wheels have the keys (a Qt::Key): Up and Down move the
    // marked wheel to the value above or below, Left and Right mark the hours or the
    // minutes, Tab and Backtab the other wheel, digits are typed, Enter confirms. Whether
    // the key was used.
    Q_INVOKABLE bool handleKey(int key);

Q_SIGNALS:
    void changed();
    // Enter was pressed: the picked time is to be taken.
    void confirmed();

private:
    int limit(int field) const { return field == Hours ? 24 : 60; }
    void setValue(int field, int value);

    int m_hour = 0;
    int m_minute = 0;
    int m_field = Hours;
    int m_pendingDigit = -1; // the first digit typed into the field, waiting for a second
    int m_turnRest = 0;
};

} // namespace halcyne
