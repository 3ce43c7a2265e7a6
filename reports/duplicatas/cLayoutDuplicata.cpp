#include <reports/duplicatas/cLayoutDuplicata.h>

#include <core/ProtegeChamada.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoTelaEmissaoDuplicata.h>
#include <domain/pessoas/cDPPessoa.h>

#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <limits>

cLayoutDuplicata::cLayoutDuplicata(std::string nome, int largura, int altura, bool comFiltro,
                                   std::vector<const char*> campos)
    : cLayoutRelatorio(std::move(nome)), comFiltro_(comFiltro), campos_(std::move(campos)) {
    PrintWidth = largura;
    detalhe_ = &AddSection(rpt::SectionKind::Detail, "Detail", altura);
}

std::string cLayoutDuplicata::Cep(const std::string& cep) { return "CEP: " + rt::Format(rt::Variant(cep), "@@.@@@-@@@"); }

void cLayoutDuplicata::PreencheTitulo(const cDPEmpresas& empresa, const cDPFinanceiro& titulo,
                                      const rt::Variant& numero) {
    Campo("fdEmpresaNome") = empresa.Nome;
    Campo("fdEmpresaCNPJ") = MascaraCgc(empresa.Cgc);
    Campo("fdEmpresaEndereco") = empresa.Logradouro + " " + empresa.Complemento;
    Campo("fdEmpresaComplemento") = Cep(empresa.CEP) + " , " + empresa.NomeCidade + " , " + empresa.Estado;
    Campo("fdEmpresaTelefone") = rt::Format(rt::Variant(empresa.Telefone), "(@@@)@@@@-@@@@");
    Campo("fdEmpresaEmail") = empresa.Email;
    Campo("fdValorRecibo") = titulo.ValorVencimento;
    Campo("fdDuplicata") = numero;
    Campo("fdNotaFiscal") = titulo.NumeroNF;
    Campo("fdDataDeEmissao") = titulo.DataEmissao;
    const auto pessoa = titulo.DPPessoa();
    Campo("fdPessoaNome") = pessoa->RazaoSocial;
    Campo("fdPessoaCNPJ") = pessoa->CNPJ();
    Campo("fdVencimento") = titulo.DataVencimento;
    Campo("fdPessoaEndereco") = pessoa->Endereco;
}

void cLayoutDuplicata::PreencheDatas() {
    Campo("fdDataEmissaoEmpresa") = rt::Today();
    Campo("fdDataDoAceite") = std::string("  /   /    ");
}

void cLayoutDuplicata::RotulosDoCabecalhoOcultos() {
    auto& d = Detalhe();
    int left = 0;
    auto oculto = [&](rpt::Control& c) {
        c.Visible = false;
        c.Left = left;
        left += 700;
    };
    for (const char* nome : {"lblempresa", "lbl_tiporelatorio", "lbl_datarodape", "lbl_cidade", "lbl_data_atual"})
        oculto(Rotulo(d, nome, "", 0, 0, 650));
    oculto(Rotulo(d, "lblEmpresaFixo", "Empresa:", 0, 0, 650));
    oculto(Rotulo(d, "lblRelatorioFixo", "Relatório:", 0, 0, 650));
    oculto(Rotulo(d, "lblFiltrosFixo", "Filtros:", 0, 0, 650));
    const char* filtros[][2] = {
        {"lbl_filtro", "Filtro"}, {"lbl_filtronome", "FiltroNome"}, {"lbl_filtro1", "Filtro1"}, {"lbl_filtronome1", "FiltroNome1"}};
    for (const auto& f : filtros) {
        auto& t = Caixa(d, f[0], 0, 0, 650);
        t.DataField = f[1];
        oculto(t);
    }
}

void cLayoutDuplicata::Limpa() {
    for (const char* nome : campos_) Campo(nome) = rt::Variant();
}

void cLayoutDuplicata::Initialize() {
    ProtegeChamada(Origem("ActiveReport_Initialize"), [&] {
        ConfiguraPagina(*this);
        PageSettings.PaperSize = rpt::PaperA4;
    });
}

void cLayoutDuplicata::DataInitialize() {
    ProtegeChamada(Origem("ActiveReport_DataInitialize"), [&] {
        MontaCabecalho(comFiltro_, TituloRelatorio);
        for (const char* nome : campos_) Fields.Add(nome);
        Limpa();
        contador_ = 0;
        if (!dtoTelaDuplicata) rt::Raise(rt::errnum::ObjectNotSet);
        CarregaLogo(*dtoTelaDuplicata->Empresa());
    });
}

void cLayoutDuplicata::CarregaLogo(const cDPEmpresas& empresa) {
    auto& logo = Controle<rpt::Picture>("imgLogo");
    logo.Clear();
    if (rt::Trim(empresa.Figura).empty()) return;
    // Once for the whole run: a file that cannot be read is told once, and
    // the documents print filled without the logo.
    ProtegeChamada(Origem("ActiveReport_DataInitialize"), [&] { logo.Load(empresa.Figura); });
}

void cLayoutDuplicata::FetchData(bool& eof) {
    ProtegeChamada(Origem("ActiveReport_FetchData"), [&] {
        if (!dtoTelaDuplicata) rt::Raise(rt::errnum::ObjectNotSet);
        if (contador_ == std::numeric_limits<int16_t>::max()) rt::Raise(rt::errnum::Overflow);
        ++contador_;
        const auto titulos = dtoTelaDuplicata->Titulos();
        if (contador_ > titulos->Count()) return;  // end of data
        eof = false;
        Limpa();
        auto titulo = titulos->Item(rt::Variant(int32_t{contador_})).AsObject<cDPFinanceiro>();
        if (!titulo) rt::Raise(rt::errnum::ObjectNotSet);
        dtoTelaDuplicata->DPFinanceiro(titulo);
        Preenche(*dtoTelaDuplicata->Empresa(), *titulo);
    });
}

void cLayoutDuplicata::ToolbarClick(const std::string& ferramenta) {
    ProtegeChamada(Origem("ActiveReport_ToolbarClick"), [&] { relatorios.GeraPDFExcel(ferramenta, *this, nullptr); });
}

void cLayoutDuplicata::Terminate() {
    ProtegeChamada(Origem("ActiveReport_Terminate"), [&] {
        dtoTelaDuplicata.reset();
        contador_ = 0;
    });
}
