#pragma once
// The DIFAL entries as a spreadsheet file ("Gerar Arquivo CSV" of the
// purchase fiscal screen): the header line, then one line per product line
// of each supplier's invoices, 34 values each followed by ";"; no total
// line. Written by cArquivoCSV (Windows-1252, CR LF, texts that hold ";",
// quotes or line breaks in double quotes), so a failure leaves no file.

#include <reports/cArquivoCSV.h>

#include <rt/Collection.h>

#include <memory>
#include <string>
#include <string_view>

class cArquivoEntradasDIFAL {
public:
    // The header exactly as the spreadsheets expect it: 34 names, blanks as
    // written, no separator at the end.
    static const std::string& Cabecalho();

    // "Relatorio Entradas DIFAL de 01032024 até 31032024.csv" from the two
    // dates as the screen shows them.
    static std::string NomeArquivo(std::string_view dataInicial, std::string_view dataFinal);

    // Writes the file of the period from the supplier groups
    // (cDPAgrupadorEntradasDIFAL, each with its cDPNotaEntradaDIFAL lines),
    // replacing one of the same name. The count of the answer is the lines
    // written, the header included.
    static cArquivoCSV::Gravado Grava(std::string_view dataInicial, std::string_view dataFinal,
                                      const rt::Collection& grupos);
};
