/*
 * Times the value operations that reports and calculations repeat most: formatting, money
 * arithmetic, rounding, text conversion and keyed lookup. Inputs are prepared before each timed
 * loop, and DoNotOptimize keeps the compiler from removing results nobody uses.
 */
#include <benchmark/benchmark.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Format.h>

#include <string>
#include <vector>

namespace {

std::vector<rt::Currency> Amounts() {
    std::vector<rt::Currency> v;
    // Spreads the amounts from -300,0000 to 10231,4781, the first 30 being negative. The 1024
    // entries are a power of two, so callers can wrap their index with & 1023.
    for (int64_t i = 0; i < 1024; ++i) v.push_back(rt::Currency::FromRaw(i * 7919 * 13 - 3000000));
    return v;
}

// A report total column: amounts into "##,###,##0.00" text, one buffer reused.
void BM_FormatAmount(benchmark::State& state) {
    auto amounts = Amounts();
    std::string out;
    size_t i = 0;
    for (auto _ : state) {
        out.clear();
        rt::FormatTo(out, rt::Variant(amounts[i++ & 1023]), "##,###,##0.00");
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FormatAmount);

void BM_FormatDoubleReturningString(benchmark::State& state) {
    double v = 1234567.891;
    for (auto _ : state) {
        std::string s = rt::Format(rt::Variant(v), "##,###,##0.00");
        benchmark::DoNotOptimize(s);
        // Changing the value each pass keeps the input from being a constant.
        v += 0.01;
    }
}
BENCHMARK(BM_FormatDoubleReturningString);

void BM_SqlDecimalLiteral(benchmark::State& state) {
    double v = 1234.5;
    std::string out;
    for (auto _ : state) {
        out.clear();
        rt::FormatTo(out, rt::Variant(v), "#######0.0000000");
        benchmark::DoNotOptimize(out.data());
        v += 0.001;
    }
}
BENCHMARK(BM_SqlDecimalLiteral);

// Tax calculation: base x rate / 100, each product rounded once.
void BM_CurrencyMultiplyAndRound(benchmark::State& state) {
    auto amounts = Amounts();
    rt::Currency rate = rt::Currency::FromRaw(180000);  // 18 %
    rt::Currency hundredth = rt::Currency::FromRaw(100);  // 0,01
    size_t i = 0;
    for (auto _ : state) {
        // For the second amount, -289,7053 x 18 is -5214,6954; times 0,01 it rounds to -52,1470,
        // and Round(2) gives -52,15.
        rt::Currency tax = (amounts[i++ & 1023] * rate * hundredth).Round(2);
        benchmark::DoNotOptimize(tax);
    }
}
BENCHMARK(BM_CurrencyMultiplyAndRound);

void BM_RoundDoubleHalfToEven(benchmark::State& state) {
    double v = 2.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::Round(v, 2));
        v += 0.000001;
    }
}
BENCHMARK(BM_RoundDoubleHalfToEven);

void BM_CCurOfRegionalText(benchmark::State& state) {
    rt::Variant text("1.234.567,89");
    for (auto _ : state) benchmark::DoNotOptimize(rt::CCur(text));
}
BENCHMARK(BM_CCurOfRegionalText);

void BM_CollectionLookupByKey(benchmark::State& state) {
    rt::Collection c;
    std::vector<rt::Variant> keys;
    for (int i = 0; i < 1000; ++i) {
        keys.emplace_back("Chave" + std::to_string(i));
        c.Add(rt::Variant(int32_t{i}), keys.back());
    }
    size_t i = 0;
    // Taking the address of the returned reference times the lookup without copying a Variant.
    for (auto _ : state) benchmark::DoNotOptimize(&c.Item(keys[i++ % 1000]));
}
BENCHMARK(BM_CollectionLookupByKey);

} // namespace

// Defines main, so it must stay outside the unnamed namespace.
BENCHMARK_MAIN();
