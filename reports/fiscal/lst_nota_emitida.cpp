/*
 * Gathers the filters for an issued-invoice listing, turns them into one request object and passes
 * that to a controller, which checks it and then runs the report. Loading fills the lists and
 * stores the company in the request, activation sets the starting dates and choices, and the two
 * Click handlers keep dependent controls in step with the report and document kinds. The request
 * and the controller are made on first use, kept from one print to the next and dropped at unload.
 * Loading must therefore come before printing, since nothing else here sets the company.
 */
#include <reports/fiscal/lst_nota_emitida.h>

#include <reports/cRelatorios.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/relatorios/cCtrlListagemNotasSaidas.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/listagens/dtoTelaListMovSaidas.h>

#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

// The number an entry such as "3- Cred.Outorgado" begins with.
uint8_t DigitoInicial(const ui::ComboBox& lista) {
    const std::string texto = lista.Text();
    return texto.empty() ? 0 : static_cast<uint8_t>(rt::Val(texto.substr(0, 1)));
}

// Selects by the entry's text, so the texts passed here must stay equal to those Form_Load adds;
// rewording one means changing both places.
void Escolhe(ui::ComboBox& lista, std::string_view texto) { lista.SetListIndex(lista.IndexOfText(texto)); }

uint8_t Marcado(const ui::CheckBox& c) { return c.IsChecked() ? 1 : 0; }

} // namespace

lst_nota_emitida::lst_nota_emitida() : cTelaFiltroRelatorio("lst_nota_emitida") {
    SetCaption("Emissão de Nota Fiscal Emitida");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 7800, 4500);

    msk_data_i.Move(120, 390, 1300, 315);
    msk_data_f.Move(1560, 390, 1300, 315);
    cbo_tipodocumento.Move(3000, 390, 4560, 315);
    pecas_tela::Legendas({{lblDataInicial, "Data Inicial", msk_data_i},
                          {lblDataFinal, "Data Final", msk_data_f},
                          {lblTipoDocumento, "Tipo de Documento", cbo_tipodocumento}});
    lblTipoPessoa.SetCaption("Tipo de Pessoa");
    lblTipoPessoa.Move(120, 840, 3600, 255);
    cbo_tipo_cliente.Move(120, 1110, 3600, 315);
    lblTipoRelatorio.SetCaption("Tipo de Relatório");
    lblTipoRelatorio.Move(3960, 840, 3600, 255);
    cbo_tiporelatorio.Move(3960, 1110, 3600, 315);
    lblUfDestino.SetCaption("Uf destino");
    lblUfDestino.Move(120, 1560, 3600, 255);
    cbo_dentro_fora_uf.Move(120, 1830, 3600, 315);
    Label17.SetCaption("Porc%");
    Label17.Move(3960, 1560, 1200, 255);
    txt_pocentagem_outorgado.Move(3960, 1830, 1200, 315);
    for (ui::ComboBox* c : {&cbo_tipodocumento, &cbo_tipo_cliente, &cbo_tiporelatorio, &cbo_dentro_fora_uf})
        c->SetStyle(ui::ComboStyle::DropDownList);

    struct Caixa {
        ui::CheckBox* caixa;
        const char* legenda;
        const char* rotulo;
        int left, top;
    };
    // The second text of each row goes to the control's Tag, the first is the caption the user
    // reads. Every kind starts checked.
    const Caixa caixas[] = {{&chk_saidas, "Saidas", "Saidas:", 120, 2400},
                            {&chk_devolvidas, "Devolvidas", "Devolvidas:", 1560, 2400},
                            {&chk_canceladas, "Canceladas", "Canceladas:", 3000, 2400},
                            {&chk_ajustes, "Notas de Ajustes", "Notas de Ajustes:", 120, 2760},
                            {&chk_denegadas, "Denegadas", "Denegadas:", 3000, 2760}};
    for (const Caixa& c : caixas) {
        c.caixa->SetCaption(c.legenda);
        c.caixa->SetTag(c.rotulo);
        c.caixa->Move(c.left, c.top, 2200, 255);
        c.caixa->SetValue(ui::vbChecked);
    }
    ubImprimir.SetCaption("Imprimir");
    ubImprimir.Move(4800, 3360, 1320, 420);
    ubSair.SetCaption("Sair");
    ubSair.Move(6240, 3360, 1320, 420);

    DeclaraRealce({&msk_data_i, &msk_data_f});
    // Enter goes from the first date to the second and on to the document kind; Esc goes back from
    // the second date to the first, and from the first closes the form.
    DeclaraEnter({{&msk_data_i, &msk_data_f}, {&msk_data_f, &cbo_tipodocumento}});
    DeclaraEsc({{&msk_data_i, nullptr, {}, [this] { Unload(); }}, {&msk_data_f, &msk_data_i}});
    cbo_tiporelatorio.Click = [this] { cbo_tiporelatorio_Click(); };
    cbo_tipodocumento.Click = [this] { cbo_tipodocumento_Click(); };
    ubImprimir.Click = [this] { Imprimir(); };
    ubSair.Click = [this] { Unload(); };
}

lst_nota_emitida::~lst_nota_emitida() = default;

// The same object is returned until Form_Unload, so the company stored at load is still there when
// PreencheDtoTela writes the filters over the previous ones.
std::shared_ptr<dtoTelaListMovSaidas> lst_nota_emitida::Requisicao() {
    if (!dto_) dto_ = std::make_shared<dtoTelaListMovSaidas>();
    return dto_;
}

std::shared_ptr<cCtrlListagemNotasSaidas> lst_nota_emitida::Controlador() {
    if (!controlador_) controlador_ = std::make_shared<cCtrlListagemNotasSaidas>();
    return controlador_;
}

void lst_nota_emitida::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    ProtegeChamada(Caption() + " - Form_Load", [&] {
        cbo_tipodocumento.Clear();
        const char* documentos[] = {"Todos",
                                    "Apenas NF-e",
                                    "Apenas Cupom Fiscal",
                                    "Apenas NF-e do Cupom Fiscal",
                                    "Apenas Cupom eletrônico",
                                    "Apenas NF-e de Cupom eletrônico"};
        for (int i = 0; i < 6; ++i) {
            cbo_tipodocumento.AddItem(documentos[i]);
            cbo_tipodocumento.SetItemData(cbo_tipodocumento.NewIndex(), i + 1);
        }
        cbo_tipo_cliente.Clear();
        for (const char* t : {"0- Todos", "1- Física", "2- Jurídica", "3- Orgão Público", "4- Produtor Rural",
                              "5- Apenas Contribuinte", "6- Contribuinte c/Redução", "7- Todos/Clientes"})
            cbo_tipo_cliente.AddItem(t);
        cbo_tiporelatorio.Clear();
        for (const char* t : {"1- Notas Emitidas", "2- Protege", "3- Cred.Outorgado", "4- NFe C/Razão Social"})
            cbo_tiporelatorio.AddItem(t);
        cbo_dentro_fora_uf.Clear();
        for (const char* t : {"0- Todos", "1- Fora do Estado", "2- Dentro do Estado"}) cbo_dentro_fora_uf.AddItem(t);
        cbo_dentro_fora_uf.SetListIndex(0);
        cbo_tiporelatorio.SetListIndex(0);
        // Index 1 is the second entry, "Apenas NF-e", whose data is 2.
        cbo_tipodocumento.SetListIndex(1);
        Label17.SetVisible(false);
        txt_pocentagem_outorgado.SetVisible(false);
        // The percentage needs a number even while hidden, because PreencheDtoTela converts it for
        // every kind of report.
        txt_pocentagem_outorgado.SetText("3");

        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        Requisicao()->Empresa = utilitarios->CarregaDominioProblemaEmpresa();
    });
}

void lst_nota_emitida::Form_Activate() {
    // When Deixada() holds, the dates and choices on the form stay as they are; otherwise both
    // dates become today and the person and report kinds return to their first entries.
    if (Deixada()) return;
    const rt::Date hoje = rt::Today();
    msk_data_i.SetValue(rt::Variant(hoje));
    msk_data_f.SetValue(rt::Variant(hoje));
    msk_data_i.SetFocus();
    cbo_tipo_cliente.SetListIndex(0);
    cbo_tiporelatorio.SetListIndex(0);
}

void lst_nota_emitida::Form_Unload(int&) {
    dto_.reset();
    controlador_.reset();
}

void lst_nota_emitida::cbo_tiporelatorio_Click() {
    ProtegeChamada(Caption() + " - cbo_tiporelatorio_Click", [&] {
        auto porcentagem = [&](bool visivel) {
            Label17.SetVisible(visivel);
            txt_pocentagem_outorgado.SetVisible(visivel);
        };
        switch (DigitoInicial(cbo_tiporelatorio)) {
        case 2:
            Escolhe(cbo_tipo_cliente, "6- Contribuinte c/Redução");
            cbo_tipo_cliente.SetEnabled(false);
            porcentagem(false);
            break;
        case 3:
            Escolhe(cbo_tipo_cliente, "5- Apenas Contribuinte");
            cbo_tipo_cliente.SetEnabled(false);
            Escolhe(cbo_dentro_fora_uf, "1- Fora do Estado");
            porcentagem(true);
            break;
        case 1:
            cbo_tipo_cliente.SetEnabled(true);
            Escolhe(cbo_tipo_cliente, "0- Todos");
            Escolhe(cbo_dentro_fora_uf, "0- Todos");
            porcentagem(false);
            break;
        case 4: Escolhe(cbo_tipo_cliente, "7- Todos/Clientes"); break;
        default: cbo_tipo_cliente.SetEnabled(true); break;
        }
    });
}

void lst_nota_emitida::cbo_tipodocumento_Click() {
    const int i = cbo_tipodocumento.ListIndex();
    // With nothing selected the index is negative and the kind counts as 0, which leaves the
    // returned invoices available.
    const int32_t tipo = i < 0 ? 0 : cbo_tipodocumento.ItemData(i);
    const bool cupom = tipo == 3 || tipo == 4;
    // Kinds 3 and 4 clear the returned-invoices box before disabling it, so the request carries 0
    // for it. Going back to another kind enables the box but does not check it again.
    if (cupom) chk_devolvidas.SetValue(ui::vbUnchecked);
    chk_devolvidas.SetEnabled(!cupom);
}

bool lst_nota_emitida::PreencheDtoTela() {
    return ProtegeChamada(Caption() + " - PreencheDtoTela", false, [&] {
        dtoTelaListMovSaidas& d = *Requisicao();
        d.TipoPessoa = DigitoInicial(cbo_tipo_cliente);
        d.TipoRelatorio = DigitoInicial(cbo_tiporelatorio);
        const int i = cbo_tipodocumento.ListIndex();
        d.TipoDocumento = static_cast<uint8_t>(i < 0 ? 0 : cbo_tipodocumento.ItemData(i));
        d.DescricaoDocumento = cbo_tipodocumento.Text();
        d.DentroForaUf = DigitoInicial(cbo_dentro_fora_uf);
        const std::string porcentagem = rt::Trim(txt_pocentagem_outorgado.Text());
        // An empty or non-numeric percentage raises before the conversion. The fields set above it
        // stay in the request, and the next successful fill overwrites them.
        if (!rt::IsNumeric(rt::Variant(porcentagem))) rt::Raise(rt::errnum::TypeMismatch);
        d.Porcentagem = rt::CDbl(rt::Variant(porcentagem));
        d.Saidas = Marcado(chk_saidas);
        d.Canceladas = Marcado(chk_canceladas);
        d.Devolvidas = Marcado(chk_devolvidas);
        d.Denegadas = Marcado(chk_denegadas);
        d.NotasAjuste = chk_ajustes.IsChecked();
        d.DataInicial = DataDaCaixa(msk_data_i);
        d.DataFinal = DataDaCaixa(msk_data_f);
        // A new collection for each print, so the filter descriptions of an earlier one do not
        // pile up in the request.
        auto filtros = std::make_shared<rt::Collection>();
        cRelatorios().VerificaFiltrosSelecionados(*this, filtros);
        d.colFiltros(filtros);
        return true;
    });
}

void lst_nota_emitida::Imprimir() {
    // The order matters: the request is filled from the screen, then validated, and the report
    // runs only if both steps answer true.
    if (!PreencheDtoTela()) return;
    auto dto = Requisicao();
    if (!Controlador()->ValidaCampos(dto)) return;
    Controlador()->relatorio(dto);
}
