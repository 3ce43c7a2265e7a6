/*
 * Drives both receipt layouts from the request's list: IniciaCampos sets the counter to 0, each
 * FetchData moves it on by one and fills one band through the layout's Preenche, and Terminate
 * lets the request go. The request must be set before the report runs, or the first fetch raises
 * an error.
 */
#include <reports/recibos/cLayoutRecibo.h>

#include <core/ProtegeChamada.h>
#include <domain/financeiro/dtoTelaEmissaoRecibo.h>

#include <rt/Error.h>

#include <limits>

cLayoutRecibo::cLayoutRecibo(std::string nome, int alturaDetalhe, std::vector<const char*> campos)
    : cLayoutRelatorio(std::move(nome)), campos_(std::move(campos)) {
    Tag = Name;
    Caption = Legenda;
    DocumentName = "ActiveReports Document";
    PrintWidth = Largura;
    detalhe_ = &AddSection(rpt::SectionKind::Detail, "Detail", alturaDetalhe);
}

void cLayoutRecibo::IniciaCampos() {
    for (const char* campo : campos_) Fields.Add(campo);
    contador_ = 0;
}

void cLayoutRecibo::FetchData(bool& eof) {
    ProtegeChamada(Origem("ActiveReport_FetchData"), [&] {
        if (!dtoTelaEmRecibo) rt::Raise(rt::errnum::ObjectNotSet);
        // Checked before the increment, so the 16-bit counter never wraps round to a negative
        // position.
        if (contador_ == std::numeric_limits<int16_t>::max()) rt::Raise(rt::errnum::Overflow);
        ++contador_;
        const auto recibos = dtoTelaEmRecibo->colRecibos();
        if (contador_ > recibos->Count()) return;  // end of data
        // Set before the fill, so a receipt that fails still counts as a record and the next call
        // moves on to the following one.
        eof = false;
        for (const char* campo : campos_) Campo(campo) = rt::Variant();
        auto r = recibos->Item(rt::Variant(int32_t{contador_})).AsObject<cDPFinanceiro>();
        if (!r) rt::Raise(rt::errnum::ObjectNotSet);
        Preenche(*r);
    });
}

void cLayoutRecibo::ToolbarClick(const std::string& ferramenta) {
    ProtegeChamada(Origem("ActiveReport_ToolbarClick"), [&] { relatorios.GeraPDFExcel(ferramenta, *this, nullptr); });
}

void cLayoutRecibo::Terminate() {
    ProtegeChamada(Origem("ActiveReport_Terminate"), [&] {
        dtoTelaEmRecibo.reset();
        contador_ = 0;
    });
}
