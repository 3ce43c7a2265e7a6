/*
 * Builds the page header and runs the row loop for the controlled-product layouts derived from
 * this class. IniciaCabecalho loads the company and its parameters, fills the header controls and
 * keeps the stock format in formatoEstoque_ for the derived layout. PercorreLinhas executes the
 * statement and calls the layout's function once per row. The static helpers turn field values
 * into text for those rows.
 */
#include <reports/estoque/cLayoutControlados.h>

#include <core/cErros.h>
#include <core/cGerentePersistencia.h>
#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/MessageLoop.h>
#include <rt/Strings.h>

#include <algorithm>

namespace {
constexpr int kIconeExclamacao = 48;
}

std::shared_ptr<cDPEmpresas> cLayoutControlados::IniciaCabecalho() {
    for (const char* ferramenta : {"Gerar PDF", "Gerar Excel", "Gerar Texto", "Gerar RTF"}) {
        // A tool already on the bar is skipped, so running the initialisation again on the same
        // layout adds no second button.
        const auto& ja = Tools();
        if (std::find(ja.begin(), ja.end(), ferramenta) == ja.end()) AddTool(ferramenta);
    }
    auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
    if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
    auto empresa = utilitarios->CarregaDominioProblemaEmpresa();
    if (!empresa) rt::Raise(rt::errnum::ObjectNotSet);
    auto parametros = utilitarios->CarregaDominioProblemaParametrosSistema(empresa);
    formatoEstoque_ = parametros ? parametros->FormatoDecimalEstoque : std::string();

    Controle<rpt::Label>("lbl_cidade").Caption = CidadeDaData(empresa->NomeCidade);
    Controle<rpt::Label>("lbl_data_atual").Caption = rt::FormatDateTime(rt::Variant(rt::Now()), 2);
    // The old picture goes first, so a company without a logo does not show the one loaded before.
    auto& logo = Controle<rpt::Picture>("Image1");
    logo.Clear();
    if (!rt::Trim(empresa->Figura).empty() && empresa->Figura != "Nenhum")
        Protege("ActiveReport_DataInitialize", [&] { logo.Load(empresa->Figura); });
    return empresa;
}

void cLayoutControlados::PercorreLinhas(const std::string& sql,
                                        const std::function<void(const ado::Recordset&)>& linha) {
    Protege("relatorio", [&] {
        cGerentePersistencia gerente;
        auto rs = gerente.ExecutaQuery(sql);
        if (!rs) return;
        if (rs->Eof()) {
            rs->Close();
            cErros().Alerta("Nenhum registro encontrado!", kIconeExclamacao);
            return;
        }
        // The rows run in a guard of their own, apart from the closing of the recordset below.
        Protege("PreencheVariaveis", [&] {
            rt::DoEvents();
            for (; !rs->Eof(); rs->MoveNext()) linha(*rs);
        });
        rs->Close();
    });
}

std::string cLayoutControlados::Texto(const rt::Variant& v) {
    return v.IsNull() || v.IsEmpty() ? std::string() : rt::CStr(v);
}

std::string cLayoutControlados::Mascara(const rt::Variant& v, const char* mascara) {
    const std::string t = rt::Trim(Texto(v));
    return t.empty() ? t : rt::Format(rt::Variant(t), mascara);
}

std::string cLayoutControlados::MascaraPessoa(const rt::Variant& documento, const rt::Variant& pessoa) {
    // Any kind other than "J", Null included, takes the CPF mask: "12345678909" prints as
    // "123.456.789-09".
    return Mascara(documento, Texto(pessoa) == "J" ? "@@.@@@.@@@/@@@@-@@" : "@@@.@@@.@@@-@@");
}
