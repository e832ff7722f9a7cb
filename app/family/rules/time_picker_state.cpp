/*
 * Keeps an hour, a minute and the marked wheel, and turns clicks, wheel turns and keys into
 * changes of them. Hour and minute are written only in setValue(), which wraps them into range and
 * signals real changes only. A half-typed number and an unfinished wheel turn are carried between
 * calls, and setField() drops both.
 */
#include "time_picker_state.h"

#include <Qt>

namespace halcyne {

namespace {

constexpr int kNotch = 120;

int wrapped(int value, int count)
{
    // % keeps the sign of a negative value, hence the added count: for 24 hours, -1 gives -1 + 24
    // = 23.
    return ((value % count) + count) % count;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

TimePickerState::TimePickerState(QObject *parent) : QObject(parent) {}

void TimePickerState::setValue(int field, int value)
{
    int &target = field == Hours ? m_hour : m_minute;
    const int next = wrapped(value, limit(field));
    if (target == next)
        return;
    target = next;
    Q_EMIT changed();
}

void TimePickerState::setHour(int hour)
{
    setValue(Hours, hour);
}

void TimePickerState::setMinute(int minute)
{
    setValue(Minutes, minute);
}

void TimePickerState::setField(int field)
{
    const int next = field == Minutes ? Minutes : Hours;
    // Cleared even if the wheel is already marked, so a step or click ends a half-typed number.
    m_pendingDigit = -1;
    m_turnRest = 0;
    if (m_field == next)
        return;
    m_field = next;
    Q_EMIT changed();
}

QString TimePickerState::text() const
{
    return twoDigits(m_hour) + QLatin1Char(':') + twoDigits(m_minute);
}

void TimePickerState::step(int field, int steps)
{
    setField(field);
    setValue(m_field, (m_field == Hours ? m_hour : m_minute) + steps);
}

void TimePickerState::turn(int field, int angleDelta)
{
    // Called only for another wheel, since setField() clears the rest and small turns would never
    // add up to a notch.
    if (field != m_field)
        setField(field);
    m_pendingDigit = -1;
    m_turnRest += angleDelta;
    // A rest of 100 plus a turn of 50 makes 150: one notch, with 30 kept.
    const int notches = m_turnRest / kNotch; // whole notches, towards zero
    m_turnRest -= notches * kNotch;
    if (notches != 0)
        setValue(m_field, (m_field == Hours ? m_hour : m_minute) - notches);
}

void TimePickerState::pick(int field, int value)
{
    setField(field);
    setValue(m_field, value);
}

void TimePickerState::typeDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    const int count = limit(m_field);
    int value = digit;
    // For hours, 2 waits (20 < 24) but 3 is finished (30 >= 24).
    bool finished = digit * 10 >= count; // no second digit could follow
    // After 2, a 3 gives 23; a 7 would give 27, so it starts afresh and ends as 07.
    if (m_pendingDigit >= 0 && m_pendingDigit * 10 + digit < count) {
        value = m_pendingDigit * 10 + digit;
        finished = true;
    }
    setValue(m_field, value);
    if (!finished) {
        m_pendingDigit = digit;
        return;
    }
    m_pendingDigit = -1;
    if (m_field == Hours) {
        m_field = Minutes;
        Q_EMIT changed();
    }
}

bool TimePickerState::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        step(m_field, key == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_Left:
        setField(Hours);
        return true;
    case Qt::Key_Right:
        setField(Minutes);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        setField(m_field == Hours ? Minutes : Hours);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT confirmed();
        return true;
    default:
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            typeDigit(key - Qt::Key_0);
            return true;
        }
        return false;
    }
}

} // namespace halcyne
