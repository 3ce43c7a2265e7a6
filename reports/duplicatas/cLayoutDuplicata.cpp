/*
 * Holds the run shared by the bill layouts: page set-up, field registration, the walk over the
 * titles and the common values. DataInitialize prepares the fields and the logo, then each
 * FetchData moves to the next title, clears the row and hands it to the derived Preenche. The
 * derived class calls back into PreencheTitulo and PreencheDatas for the values that the layouts
 * have in common. dtoTelaDuplicata supplies the company and the titles and must be set before the
 * run starts.
 */
#include <reports/duplicatas/cLayoutDuplicata.h>

#include <core/cUtlGeral.h>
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

// The detail section is created here so that a derived constructor can already place controls
// through Detalhe(). The field names are kept as plain pointers, so they must outlive the report,
// as string literals do.
cLayoutDuplicata::cLayoutDuplicata(std::string nome, int largura, int altura, bool comFiltro,
                                   std::vector<const char*> campos)
    : cLayoutRelatorio(std::move(nome)), comFiltro_(comFiltro), campos_(std::move(campos)) {
    PrintWidth = largura;
    detalhe_ = &AddSection(rpt::SectionKind::Detail, "Detail", altura);
}

// The caller chooses the number to print: the trade bill passes the title's internal number and
// the note passes the bill number.
void cLayoutDuplicata::PreencheTitulo(const cDPEmpresas& empresa, const cDPFinanceiro& titulo,
                                      const rt::Variant& numero) {
    Campo("fdEmpresaNome") = empresa.Nome;
    Campo("fdEmpresaCNPJ") = MascaraCgc(empresa.Cgc);
    Campo("fdEmpresaEndereco") = Juntos({empresa.Logradouro, empresa.Complemento}, " ");
    Campo("fdEmpresaComplemento") = Juntos({Cep(empresa.CEP), empresa.NomeCidade, empresa.Estado}, " , ");
    Campo("fdEmpresaTelefone") = cUtlGeral().FormataTelefone(empresa.Telefone, 2);
    Campo("fdEmpresaEmail") = empresa.Email;
    Campo("fdValorRecibo") = titulo.ValorVencimento;
    Campo("fdDuplicata") = numero;
    // A title of no invoice (its number read as 0) prints no number.
    Campo("fdNotaFiscal") = Juntos({titulo.NumeroNF}, "");
    Campo("fdDataDeEmissao") = titulo.DataEmissao;
    const auto pessoa = titulo.DPPessoa();
    Campo("fdPessoaNome") = pessoa->RazaoSocial;
    Campo("fdPessoaCNPJ") = pessoa->CNPJ();
    Campo("fdVencimento") = titulo.DataVencimento;
    Campo("fdPessoaEndereco") = pessoa->Endereco;
}

void cLayoutDuplicata::PreencheDatas() {
    Campo("fdDataEmissaoEmpresa") = rt::Today();
    // The date of acceptance is left as blanks between slashes, to be written by hand.
    Campo("fdDataDoAceite") = std::string("  /   /    ");
}

void cLayoutDuplicata::Limpa() {
    for (const char* nome : campos_) Campo(nome) = rt::Variant();
}

void cLayoutDuplicata::Initialize() {
    ProtegeChamada(Origem("ActiveReport_Initialize"), [&] {
        // The paper size is set after the general page set-up, so A4 holds whatever that set-up
        // chose.
        ConfiguraPagina(*this);
        PageSettings.PaperSize = rpt::PaperA4;
    });
}

void cLayoutDuplicata::DataInitialize() {
    ProtegeChamada(Origem("ActiveReport_DataInitialize"), [&] {
        MontaCabecalho(comFiltro_, TituloRelatorio);
        // The fields have to be registered before Limpa writes to them.
        for (const char* nome : campos_) Fields.Add(nome);
        Limpa();
        contador_ = 0;
        if (!dtoTelaDuplicata) rt::Raise(rt::errnum::ObjectNotSet);
        CarregaLogo(dtoTelaDuplicata->Empresa()->Figura, Origem("ActiveReport_DataInitialize"));
    });
}

// eof is only ever set to false here; at the end of the titles it keeps the value it came in with.
void cLayoutDuplicata::FetchData(bool& eof) {
    ProtegeChamada(Origem("ActiveReport_FetchData"), [&] {
        if (!dtoTelaDuplicata) rt::Raise(rt::errnum::ObjectNotSet);
        // Checked before the increment, so the counter stops with an Overflow error at 32767 and
        // never steps past it.
        if (contador_ == std::numeric_limits<int16_t>::max()) rt::Raise(rt::errnum::Overflow);
        // Titles are counted from 1. With two titles, the first two calls give rows, and the third
        // reaches 3 > 2 and ends the data.
        ++contador_;
        const auto titulos = dtoTelaDuplicata->Titulos();
        if (contador_ > titulos->Count()) return;  // end of data
        eof = false;
        // Cleared before filling, so a value that this title doesn't set can't be carried over
        // from the previous one.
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
        // Drops this report's hold on the screen data. A later run needs it set again, otherwise
        // DataInitialize and FetchData raise ObjectNotSet.
        dtoTelaDuplicata.reset();
        contador_ = 0;
    });
}
