#pragma once
// The semicolon-separated files the reports write for spreadsheets.
//
// - Bytes in Windows-1252, the code page the stores' spreadsheets read (a
//   character outside it is written "?"); lines end with CR LF; the file
//   name stays UTF-8.
// - Fields (cLinhaCSV), each followed by ";": a text as given, but in
//   double quotes with its quotes doubled when it holds ";", a double quote,
//   CR or LF, so that it never shifts the columns after it; integers in
//   plain decimal; numbers as the shortest general text with a comma
//   ("1234,5", "0,1", "0", "-2"), whatever the regional settings.
// - The file goes into the reports folder (rpt::PastaRelatorios()) through
//   a temporary name: an error while the lines are produced or written
//   leaves no file and keeps an earlier one of the same name.
//
//     auto gravado = cArquivoCSV::Grava("Relatorio X.csv", [&](cArquivoCSV& arquivo) {
//         arquivo.Escreve("Nome;Codigo;Valor");     // a line as given (a header)
//         for (auto& r : rows)
//             arquivo.Escreve(cLinhaCSV().Texto(r.nome).Inteiro(r.codigo).Numero(r.valor));
//     });
//     dlg::MsgBox(gravado.Mensagem(), dlg::vbOKOnly);   // "... com 3 registros."

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// One data line: the fields in order, each followed by ";".
class cLinhaCSV {
public:
    cLinhaCSV& Texto(std::string_view valor);
    cLinhaCSV& Inteiro(int64_t valor);
    cLinhaCSV& Numero(double valor);
    // Always in double quotes (inner quotes doubled), for a field that a
    // spreadsheet must keep as text (a CNPJ with its leading zeros).
    cLinhaCSV& EntreAspas(std::string_view valor);

    const std::string& Conteudo() const noexcept { return texto_; }

    // The field forms alone.
    static std::string TextoCampo(std::string_view valor);
    static std::string NumeroCampo(double valor);

private:
    std::string texto_;
};

class cArquivoCSV {
public:
    struct Gravado {
        std::filesystem::path caminho;
        std::size_t linhas = 0;  // lines written, the header included
        // "Arquivo gerado com sucesso! Caminho: <caminho> com <linhas> registros."
        std::string Mensagem() const;
    };

    // Writes <reports folder>/<nome> ("/" and control characters in the name
    // become "-"): escreve adds the lines. Raises what
    // escreve raised, or 75 when the file could not be written; either way
    // no file of that name is left half-written.
    static Gravado Grava(std::string_view nome, const std::function<void(cArquivoCSV&)>& escreve);

    // A line as given (a header), converted to the file's bytes.
    void Escreve(std::string_view linha);
    void Escreve(const cLinhaCSV& linha) { Escreve(linha.Conteudo()); }
    std::size_t Linhas() const noexcept { return linhas_; }

    // UTF-8 text as Windows-1252 bytes.
    static std::string Cp1252(std::string_view texto);

private:
    explicit cArquivoCSV(std::ostream& saida) : saida_(saida) {}
    std::ostream& saida_;
    std::size_t linhas_ = 0;
};
