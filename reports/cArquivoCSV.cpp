/*
 * Builds semicolon-separated lines and writes them to a file in the reports folder. cLinhaCSV
 * collects the fields of one line; Grava opens a temporary file and passes a writer to the
 * caller's function, where each Escreve converts a line, writes it and counts it. The path and the
 * count come back in Gravado.
 */
#include <reports/cArquivoCSV.h>

#include <report/Files.h>
#include <reportexport/Export.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include <fstream>

// The text a;"b" comes out as "a;""b""", and text without special characters comes out unchanged.
std::string cLinhaCSV::TextoCampo(std::string_view valor) {
    if (valor.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(valor);
    std::string campo = "\"";
    for (char c : valor) {
        if (c == '"') campo += '"';
        campo += c;
    }
    campo += '"';
    return campo;
}

std::string cLinhaCSV::NumeroCampo(double valor) {
    // The general number text of the Brazilian settings, whichever are in force.
    return rt::DoubleToText(valor, ",");
}

cLinhaCSV& cLinhaCSV::Texto(std::string_view valor) {
    texto_ += TextoCampo(valor);
    texto_ += ';';
    return *this;
}

cLinhaCSV& cLinhaCSV::Inteiro(int64_t valor) {
    texto_ += std::to_string(valor);
    texto_ += ';';
    return *this;
}

cLinhaCSV& cLinhaCSV::Numero(double valor) {
    texto_ += NumeroCampo(valor);
    texto_ += ';';
    return *this;
}

cLinhaCSV& cLinhaCSV::EntreAspas(std::string_view valor) {
    texto_ += '"';
    for (char c : valor) {
        if (c == '"') texto_ += '"';
        texto_ += c;
    }
    texto_ += "\";";
    return *this;
}

std::string cArquivoCSV::Cp1252(std::string_view texto) {
    std::string bytes;
    bytes.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t inicio = i;
        // Next moves i past one character; inicio keeps its start, so that Asc gets the whole
        // sequence: the two bytes of "é" become one.
        const char32_t cp = rt::utf8::Next(texto, i);
        if (cp < 0x80) {
            bytes += static_cast<char>(cp);
            continue;
        }
        // rt::Asc answers "?" for a character the code page lacks (and for a
        // byte that is no UTF-8, read as U+FFFD).
        bytes += static_cast<char>(rt::Asc(texto.substr(inicio, i - inicio)));
    }
    return bytes;
}

void cArquivoCSV::Escreve(std::string_view linha) {
    saida_ << Cp1252(linha) << "\r\n";
    // Tested after each line, so a failed write ends the caller's loop and is not counted.
    if (!saida_) rt::Raise(75, "Não foi possível gravar o arquivo.");
    ++linhas_;
}

cArquivoCSV::Gravado cArquivoCSV::Grava(std::string_view nome, const std::function<void(cArquivoCSV&)>& escreve) {
    Gravado gravado;
    // The name stays inside the reports folder: a "/" (or a control
    // character) from the data never makes a path of its own.
    std::string arquivo(nome);
    // The cast matters where char is signed: the bytes of accented letters would be negative and
    // count as below 0x20. "A/B.csv" becomes "A-B.csv".
    for (char& c : arquivo)
        if (c == '/' || (static_cast<unsigned char>(c) < 0x20)) c = '-';
    if (arquivo.empty() || arquivo == "." || arquivo == "..")
        rt::Raise(75, "Não foi possível gravar o arquivo " + arquivo + ".");
    gravado.caminho = rpt::PastaRelatorios() / arquivo;
    rpt::WriteReplacing(gravado.caminho, [&](const std::filesystem::path& temporario) {
        // Binary mode keeps the CR LF from Escreve free of newline translation.
        std::ofstream saida(temporario, std::ios::binary | std::ios::trunc);
        if (!saida) return false;
        cArquivoCSV csv(saida);
        escreve(csv);
        // Closed before the result is read, because a failure to write buffered bytes may show
        // only at this point.
        saida.close();
        gravado.linhas = csv.Linhas();
        return !saida.fail();
    });
    return gravado;
}

std::string cArquivoCSV::Gravado::Mensagem() const {
    return "Arquivo gerado com sucesso! Caminho: " + caminho.string() + " com " + std::to_string(linhas) +
           " registros.";
}
