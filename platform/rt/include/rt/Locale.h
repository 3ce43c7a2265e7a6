#pragma once
#include <array>
#include <string>

namespace rt {

// Regional settings that conversions and Format read. The default is pt-BR;
// tests switch them with a ScopedLocale.
struct Locale {
    enum class DateOrder { DMY, MDY, YMD };

    std::string decimalSeparator = ",";
    std::string thousandSeparator = ".";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    DateOrder dateOrder = DateOrder::DMY;
    // Short date pattern in Format's letters.
    std::string shortDate = "dd/mm/yyyy";
    std::string longTime = "hh:mm:ss";
    bool hour24 = true;
    std::string am = "AM";
    std::string pm = "PM";
    std::string currencySymbol = "R$";
    std::array<std::string, 12> monthNames{};
    std::array<std::string, 12> monthAbbrev{};
    std::array<std::string, 7> dayNames{};   // Sunday first
    std::array<std::string, 7> dayAbbrev{};

    static Locale PtBR();
    static Locale EnUS();
};

const Locale& CurrentLocale() noexcept;
void SetLocale(const Locale& locale);

class ScopedLocale {
public:
    explicit ScopedLocale(const Locale& locale);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    Locale previous_;
};

} // namespace rt
