// The strict reader of typed Brazilian numbers: what a user may type into a
// quantity, cost, price, percentage, rate or code box, and what is refused.
#include <controllers/NumeroDigitado.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using numero_digitado::Campo;
using numero_digitado::Le;

// A row only borrows its strings through raw pointers, so text built at run time must outlive the
// array that points to it. Exactly one outcome is expected per row: lido set means the text is
// read, lido null means it is refused with recusa.
struct Caso {
    const char* texto;
    const char* lido;     // the value as a Decimal prints it; nullptr: refused
    const char* recusa;   // the refusal after "<field>: "; "" when read
};

// Runs one row through Le and checks the side that lido selects. The ASSERT lines leave only this
// function when they fail, so the caller's loop goes on to the next row, and they stand before
// valor is dereferenced. The trace puts the typed text between quotes, which makes blanks visible
// in a failure.
void Confere(const Campo& campo, const Caso& c) {
    SCOPED_TRACE(std::string("\"") + c.texto + "\"");
    const auto leitura = Le(c.texto, campo);
    if (c.lido) {
        ASSERT_TRUE(leitura.Aceita()) << leitura.recusa;
        ASSERT_TRUE(leitura.valor);
        // Compared in normalized form, so a row can expect "10" for "10,000" and "25" for "25,0"
        // whatever scale the reader kept.
        EXPECT_EQ(leitura.valor->Normalized().ToString(), c.lido);
    } else {
        // A refusal must carry no value at all, and its message must start with the name of the
        // field the user was typing in.
        EXPECT_FALSE(leitura.valor);
        EXPECT_EQ(leitura.recusa, campo.nome + ": " + c.recusa);
    }
}

const char* const kInvalido = "não é um número válido (use a vírgula para os decimais e o ponto só para separar "
                              "os milhares: 1.234,56).";

// The refusal repeats the text as typed, between quotes, so every malformed row needs its own
// message.
std::string NaoNumero(const char* texto) { return std::string("\"") + texto + "\" " + kInvalido; }

TEST(NumeroDigitado, AFormaBrasileiraEscrita) {
    const Campo quantidade = numero_digitado::Quantidade("Quantidade");
    // These messages are named locals because the rows keep only their c_str(). Calling c_str() on
    // a temporary inside the array would leave a dangling pointer once the initializer ended.
    const std::string semMilhares = NaoNumero("12.5"), doisDecimais = NaoNumero("2.50"),
                      pontos = NaoNumero("1.2.3"), virgulas = NaoNumero("1,2,3"), letra = NaoNumero("12a"),
                      nan = NaoNumero("NaN"), exp = NaoNumero("1e20"), espaco = NaoNumero("1 234"),
                      mais = NaoNumero("+5"), virgulaFinal = NaoNumero("5,"), grupoCurto = NaoNumero("1.23,5"),
                      grupoLongo = NaoNumero("1.2345"), primeiroLongo = NaoNumero("1234.567"),
                      pontoDepois = NaoNumero("1,234.5"), soVirgula = NaoNumero(","), soSinal = NaoNumero("-"),
                      pontoInicial = NaoNumero(".123");
    // Two rows fix less obvious rules. "0,123456789" must give 0.12345678, so the ninth place is
    // cut off and not rounded up to ...679. "-0" is read as 0 in a field that refuses "-1", so the
    // sign alone does not refuse a value.
    const Caso casos[] = {
        {"1.234,56", "1234.56", ""},
        {"1234,56", "1234.56", ""},
        {"1.234", "1234", ""},  // a dot before three digits groups thousands
        {"1.234.567,5", "1234567.5", ""},
        {"12,5", "12.5", ""},
        {"12", "12", ""},
        {"  12,5 ", "12.5", ""},  // blanks around it go
        {"0,125", "0.125", ""},
        {",5", "0.5", ""},
        {"007", "7", ""},
        {"10,000", "10", ""},  // the count box shows three places
        {"0,123456789", "0.12345678", ""},  // more places than any field keeps: the caller rounds
        {"12.5", nullptr, semMilhares.c_str()},  // the counter's slip: never 125
        {"2.50", nullptr, doisDecimais.c_str()},
        {"1.2.3", nullptr, pontos.c_str()},
        {"1,2,3", nullptr, virgulas.c_str()},
        {"12a", nullptr, letra.c_str()},
        {"NaN", nullptr, nan.c_str()},
        {"1e20", nullptr, exp.c_str()},
        {"1 234", nullptr, espaco.c_str()},
        {"+5", nullptr, mais.c_str()},
        {"5,", nullptr, virgulaFinal.c_str()},
        {"1.23,5", nullptr, grupoCurto.c_str()},
        {"1.2345", nullptr, grupoLongo.c_str()},
        {"1234.567", nullptr, primeiroLongo.c_str()},
        {"1,234.5", nullptr, pontoDepois.c_str()},
        {".123", nullptr, pontoInicial.c_str()},
        {",", nullptr, soVirgula.c_str()},
        {"-", nullptr, soSinal.c_str()},
        {"", nullptr, "informe um valor."},
        {"   ", nullptr, "informe um valor."},
        {"-1", nullptr, "o valor não pode ser negativo."},
        {"-0", "0", ""},
    };
    for (const auto& c : casos) Confere(quantidade, c);
}

// The range of each kind where its field says nothing else, and a field's
// own range named in its message.
TEST(NumeroDigitado, FaixasPorTipo) {
    // Each row brings its own field, since the limits and the name in the message come from the
    // field and not from the text.
    struct CasoFaixa {
        Campo campo;
        Caso caso;
    };
    // Limits are inclusive: 100 passes as a percentage and 100,01 does not. Numbers far too long,
    // such as the 41 digits given to Custo, must still get the range message and not the one for a
    // malformed number. For whole numbers it is the value that counts, not the comma: "25,0" is
    // read as 25 while "25,5" is refused.
    const CasoFaixa casos[] = {
        {numero_digitado::Percentual("Alíquota"), {"100", "100", ""}},
        {numero_digitado::Percentual("Alíquota"), {"0", "0", ""}},
        {numero_digitado::Percentual("Alíquota"), {"100,01", nullptr, "valor maior que o permitido (máximo 100)."}},
        {numero_digitado::Percentual("Alíquota"), {"-1", nullptr, "o valor não pode ser negativo."}},
        {numero_digitado::Percentual("Alíquota"),
         {"100000000000000000000", nullptr, "valor maior que o permitido (máximo 100)."}},
        {numero_digitado::Valor("Custo"), {"922.337.203.685.477,5807", "922337203685477.5807", ""}},
        {numero_digitado::Valor("Custo"),
         {"922.337.203.685.478", nullptr, "valor maior que o permitido (máximo 922.337.203.685.477,5807)."}},
        {numero_digitado::Valor("Custo"),
         {"99999999999999999999999999999999999999999", nullptr,
          "valor maior que o permitido (máximo 922.337.203.685.477,5807)."}},
        {numero_digitado::ValorComSinal("Saldo"), {"-1.500,25", "-1500.25", ""}},
        {numero_digitado::ValorComSinal("Saldo"),
         {"-99999999999999999999999", nullptr, "valor menor que o permitido (mínimo -922.337.203.685.477,5807)."}},
        {numero_digitado::Inteiro("Porta", 0, 65535), {"8.080", "8080", ""}},
        {numero_digitado::Inteiro("Porta", 0, 65535), {"25,0", "25", ""}},
        {numero_digitado::Inteiro("Porta", 0, 65535), {"25,5", nullptr, "informe um número inteiro."}},
        {numero_digitado::Inteiro("Porta", 0, 65535), {"65536", nullptr, "valor maior que o permitido (máximo 65.535)."}},
        {numero_digitado::Inteiro("Dias", 1, 999), {"0", nullptr, "valor menor que o permitido (mínimo 1)."}},
        {numero_digitado::Inteiro("Código", 0, 2147483647),
         {"12345678901234567890", nullptr, "valor maior que o permitido (máximo 2.147.483.647)."}},
    };
    for (const auto& c : casos) Confere(c.campo, c.caso);
}

// Opcional lifts only the demand for a value. Blanks are then accepted and reported through Vazia,
// while "x" is still refused.
TEST(NumeroDigitado, BrancoDeUmCampoOpcionalNaoELido) {
    const auto leitura = Le("  ", numero_digitado::Valor("Custo").Opcional());
    EXPECT_TRUE(leitura.Aceita());
    EXPECT_TRUE(leitura.Vazia());
    EXPECT_FALSE(Le("x", numero_digitado::Valor("Custo").Opcional()).Aceita());
}

}  // namespace
