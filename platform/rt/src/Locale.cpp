/*
 * Supplies ready-made locales and holds the one current locale shared by the whole program.
 * Readers get a reference to that single object, so a later SetLocale changes what a held
 * reference shows. ScopedLocale copies the current value, overwrites it and puts the copy back on
 * destruction.
 */
#include <rt/Locale.h>

namespace rt {

// Fills in names only; separators, formats and date order stay at the defaults Locale gives
// itself.
Locale Locale::PtBR() {
    Locale l;
    l.monthNames = {"janeiro", "fevereiro", "março", "abril", "maio", "junho",
                    "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
    l.monthAbbrev = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
    l.dayNames = {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"};
    l.dayAbbrev = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    return l;
}

Locale Locale::EnUS() {
    Locale l;
    l.decimalSeparator = ".";
    l.thousandSeparator = ",";
    l.dateSeparator = "/";
    l.timeSeparator = ":";
    l.dateOrder = DateOrder::MDY;
    l.shortDate = "m/d/yyyy";
    l.longTime = "h:mm:ss AM/PM";
    l.hour24 = false;
    l.currencySymbol = "$";
    l.monthNames = {"January", "February", "March", "April", "May", "June",
                    "July", "August", "September", "October", "November", "December"};
    l.monthAbbrev = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    l.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    l.dayAbbrev = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return l;
}

namespace {
Locale& Current() {
    // Built on first use, so Brazilian Portuguese applies until something calls SetLocale or opens
    // a ScopedLocale.
    static Locale current = Locale::PtBR();
    return current;
}
} // namespace

const Locale& CurrentLocale() noexcept { return Current(); }
void SetLocale(const Locale& locale) { Current() = locale; }

ScopedLocale::ScopedLocale(const Locale& locale) : previous_(Current()) { Current() = locale; }
// Nested scopes must end in reverse order, or an older value overwrites a newer one.
ScopedLocale::~ScopedLocale() { Current() = std::move(previous_); }

} // namespace rt
