/*
 * Builds the sections that the person listings share and walks their rows, from a stream or from a
 * collection. A derived layout adds its detail controls, calls IniciaLinhas when its data starts
 * and ProximaLinha for each row. The row last read is kept so that ColocaEnderecoCobranca can hand
 * it to a new one-row sub-layout, and ReportEnd lets go of all the rows.
 */
#include <reports/listagens/cLayoutListagemPessoas.h>

#include <domain/relatorios/dtoRelatorioPessoa.h>

#include <rt/Error.h>

ar_subListClienteEndCobranca::ar_subListClienteEndCobranca() : cLayoutRelatorio("ar_subListClienteEndCobranca") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 800);
    Rotulo(d, "lblEnderecoCobranca", "Endereço de Cobrança:", 0, 0, 3000, 240, rpt::Alignment::Left, true);
    Rotulo(d, "lblEndereco", "Endereço:", 0, 260, 1000);
    Caixa(d, "txtEndereco", 1040, 260, 5200).DataField = "Endereco";
    Rotulo(d, "lblCEP", "CEP:", 6300, 260, 500);
    Caixa(d, "txtCEP", 6840, 260, 1300).DataField = "CEP";
    Rotulo(d, "lblCidade", "Cidade:", 0, 520, 1000);
    Caixa(d, "txtCidade", 1040, 520, 5200).DataField = "Cidade";
    Rotulo(d, "lblTelefone", "Telefone:", 6300, 520, 900);
    Caixa(d, "txtTelefone", 7240, 520, 1800).DataField = "Telefone";
    DeclaraCampos({"Endereco", "CEP", "Telefone", "Cidade", "Fax", "Dados"});
}

// Clearing the flag lets the same block give its row again on a new run.
void ar_subListClienteEndCobranca::DataInitialize() { lido_ = false; }

void ar_subListClienteEndCobranca::FetchData(bool& eof) {
    // The block has a single row: a second call returns with eof untouched, as does a block given
    // neither a row nor a collection.
    if (lido_ || (!linha && !colTitulos)) return;
    lido_ = true;
    // The row handed over wins; otherwise the parent's position becomes a text key, 3 reading item
    // "3".
    auto p = linha ? linha : colTitulos->ItemAs<dtoRelatorioPessoa>(rt::Variant(std::to_string(i)));
    if (!p) rt::Raise(rt::errnum::TypeMismatch);
    Campo("Endereco") = p->EnderecoCobranca;
    Campo("CEP") = p->CepCobranca;
    Campo("Cidade") = p->CidadeCobranca;
    Campo("Telefone") = p->TelefoneCobranca;
    Campo("Fax") = p->FaxCobranca;
    Campo("Dados") = p->DadosCobranca;
    eof = false;
}

cLayoutListagemPessoas::cLayoutListagemPessoas(std::string nome, int largura, const char* campoContado)
    : cLayoutRelatorio(std::move(nome)) {
    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0);
    // Derived constructors may read this height and add their own column captions below it.
    rh.Height = BlocoCabecalho(rh, 0, largura) + 60;
    auto& gh = AddGroup("gh_agrupamento", "gf_agrupamento", "Agrupador");
    gh.Height = 320;
    Linha(gh, "linGrupo", 20, 0, largura);
    Caixa(gh, "txtTipoAgrupamento", 0, 60, 1800).DataField = "TipoAgrupamento";
    Caixa(gh, "txtAgrupador", 1840, 60, 1200).DataField = "Agrupador";
    Caixa(gh, "txtNomeAgrupador", 3080, 60, 6000).DataField = "NomeAgrupador";
    // The cast picks out the text boxes, as the group also holds a rule, which has no text to
    // embolden.
    for (const auto& c : gh.AllControls())
        if (auto* t = dynamic_cast<rpt::TextBox*>(c.get())) t->Font.Bold = true;
    AddSection(rpt::SectionKind::Detail, "Detail", 255);
    // Used for both the group's and the report's footer: the suffix keeps the control names apart,
    // and each box counts the rows of its own scope. With groups of 2 and 1 persons the footers
    // print 2, 1 and finally 3.
    auto conta = [campoContado](rpt::Section& s, const char* nome) {
        Rotulo(s, std::string("lblQuantidade") + nome, "Quantidade:", 0, 60, 1100, 240, rpt::Alignment::Left, true);
        auto& t = Caixa(s, std::string("txtQuantidade") + nome, 1140, 60, 1200);
        t.DataField = campoContado;
        t.Summary = rpt::SummaryType::Count;
        t.Font.Bold = true;
    };
    auto& gf = Sections("gf_agrupamento");
    gf.Height = 340;
    conta(gf, "Grupo");
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, largura, true, "Página:");
    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 360);
    Linha(rf, "linTotal", 20, 0, largura);
    conta(rf, "Relatorio");
}

void cLayoutListagemPessoas::IniciaLinhas() {
    if (linhas)
        cursor_.Inicia(linhas);
    else
        cursor_.Inicia(colTitulos);
    // Forgets the row of an earlier walk, so that no billing block can be made from it before the
    // first read.
    atual_.reset();
}

std::shared_ptr<dtoRelatorioPessoa> cLayoutListagemPessoas::ProximaLinha() {
    // Kept here because a stream does not hold on to rows already given, and the billing block is
    // made after the read.
    atual_ = cursor_.Proxima<dtoRelatorioPessoa>();
    return atual_;
}

void cLayoutListagemPessoas::ColocaEnderecoCobranca(int topo) {
    auto& sub = Controle<rpt::SubReport>("subEnderecoCobranca");
    auto bloco = rpt::New<ar_subListClienteEndCobranca>();
    bloco->colTitulos = colTitulos;
    bloco->i = cursor_.Posicao();
    bloco->linha = atual_;
    sub.Top = topo;
    sub.Visible = true;
    sub.Report = bloco;
}

void cLayoutListagemPessoas::ReportEnd() {
    // The last block holds the row and the collection too, so it is released along with the cursor
    // and the members. The control is looked up even if no billing was printed, so each derived
    // layout must have one of this name. Another run needs its rows set again.
    Controle<rpt::SubReport>("subEnderecoCobranca").Report.reset();
    cursor_.Libera();
    atual_.reset();
    colTitulos.reset();
    linhas.reset();
}
