/*
 * Builds a read-only form in its constructor and fills it once, when it loads. Form_Load takes the
 * sequence and type text that the opener stored on the form, asks the mapper for a summary and
 * hands it to PreencherMovimento, which writes the header boxes and then passes the same object to
 * PreencherItens for the grid. The opener must therefore set both values before the form loads, as
 * later changes to them are not picked up. Grid cells are addressed by position, so the columns
 * added in the constructor and the Coluna enum have to stay in step.
 */
#include <screens/movement/frm_resumo_movimento.h>

#include <screens/registration/frame/mdl_migrado.h>
#include <screens/movement/TelasMovimento.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapResumoMovimentacao.h>
#include <domain/relatorios/cDPResumoMovimento.h>
#include <domain/relatorios/cDPResumoMovimentoItem.h>

#include <rt/Format.h>
#include <ui/Keys.h>

#include <initializer_list>
#include <string>

HOLVEX_REGISTRA_TELA(frm_resumo_movimento);

namespace {

// The money boxes and the grid's number columns share this mask, so Quantidade shows two decimals
// as well.
constexpr const char* kFormatoValorResumo = "##,###,##0.00";

// The text boxes hold plain text, so their amounts are formatted here; grid cells get the raw
// number and leave that to the column format.
std::string Valor(double v) { return rt::Format(rt::Variant(v), kFormatoValorResumo); }

}  // namespace

frm_resumo_movimento::frm_resumo_movimento() {
    // The form sees each key before the focused control does, which lets Form_KeyDown answer F1
    // wherever the focus is.
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 14600, 8400);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    lblTela.Move(120, 60, 14200, 375);
    lblTela.SetFontBold(true);
    lblTela.SetFontSize(12);
    lblTela.SetAlignment(ui::Alignment::Center);
    fraDados.Move(120, 480, 14240, 2640);

    // A label above its box, left to right along a row.
    struct Campo {
        ui::Label* rotulo;
        const char* legenda;
        std::initializer_list<std::pair<ui::TextBox*, int>> caixas;  // box and width
    };
    // x runs along the row: each box adds its width plus 60 and each field another 60, so fields
    // stand 120 apart. In the first row the second field starts at 120 + 1300 + 60 + 60 = 1540.
    // The nested lists point at temporaries that live only until the linha call ends, so no Campo
    // may be kept.
    auto linha = [](int topo, std::initializer_list<Campo> campos) {
        int x = 120;
        for (const Campo& c : campos) {
            c.rotulo->SetCaption(c.legenda);
            c.rotulo->Move(x, topo, 2400, 255);
            for (const auto& [caixa, largura] : c.caixas) {
                caixa->Move(x, topo + 240, largura, 315);
                // The boxes become read-only here and nowhere else: one placed without linha would
                // accept typing.
                caixa->SetEnabled(false);
                x += largura + 60;
            }
            x += 60;
        }
    };
    linha(120, {{&lblDataEmissao, "Dt. Emissão", {{&utxtDataEmissao, 1300}}},
                {&lblDataEntrada, "Dt. Entrada", {{&utxtDataEntrada, 1300}}},
                {&lblNumero, "Número Nota", {{&utxtNumero, 1300}}},
                {&lblModelo, "Modelo", {{&utxtModelo, 800}}},
                {&lblSerie, "Série", {{&utxtSerie, 800}}},
                {&lblChaveAcesso, "Chave de Acesso", {{&utxtChaveAcesso, 7700}}}});
    // The code and its description share one label: the second box follows the first at a distance
    // of 60.
    linha(840, {{&lblDestinatario, "Destinatário", {{&utxtDestinatario, 1000}, {&utxtDescricaoDestinatario, 5800}}},
                {&lblFormaFaturamento, "Forma de Faturamento",
                 {{&utxtFormaFaturamento, 1000}, {&utxtDescricaoFormaFaturamento, 5800}}}});
    linha(1560, {{&lblValorICMS, "Valor do ICMS", {{&utxtValorICMS, 1640}}},
                 {&lblValorICMSST, "Valor do ICMS ST", {{&utxtValorICMSST, 1640}}},
                 {&lblValorIPI, "Valor do IPI", {{&utxtValorIPI, 1640}}},
                 {&lblValorSeguro, "Valor do Seguro", {{&utxtValorSeguro, 1640}}},
                 {&lblValorFrete, "Valor do Frete", {{&utxtValorFrete, 1640}}},
                 {&lblValorOutros, "Vlr. Outras Despesas", {{&utxtValorOutros, 1640}}},
                 {&lblValorProdutos, "Valor dos Produtos", {{&utxtValorProdutos, 1640}}},
                 {&lblValorNota, "Valor da Nota", {{&utxtValorNota, 1640}}}});
    for (ui::TextBox* t : {&utxtNumero, &utxtDestinatario, &utxtFormaFaturamento, &utxtValorICMS, &utxtValorICMSST,
                           &utxtValorIPI, &utxtValorSeguro, &utxtValorFrete, &utxtValorOutros, &utxtValorProdutos,
                           &utxtValorNota})
        t->SetAlignment(ui::Alignment::Right);

    ufgListagem.Move(120, 3240, 14240, 3960);
    struct Col {
        const char* titulo;
        int largura;
        ui::Alignment alinhamento;
        ui::ColumnKind tipo;
    };
    const auto direita = ui::Alignment::Right;
    const auto numero = ui::ColumnKind::Number;
    // The order must match the Coluna enum, because PreencherItens addresses cells by those
    // constants. CFOP is right-aligned but of kind Text, which keeps the money mask off it: 5102
    // stays 5102.
    for (const Col& c : {Col{"Código", 1100, ui::Alignment::Left, ui::ColumnKind::Text},
                         Col{"Descrição", 3300, ui::Alignment::Left, ui::ColumnKind::Text},
                         Col{"UN", 500, ui::Alignment::Left, ui::ColumnKind::Text},
                         Col{"Quantidade", 1100, direita, numero}, Col{"Vlr. Unitário", 1100, direita, numero},
                         Col{"Vlr. Total", 1300, direita, numero}, Col{"Vlr. ICMS", 1000, direita, numero},
                         Col{"Vlr. ICMS ST", 1300, direita, numero}, Col{"Vlr. IPI", 1000, direita, numero},
                         Col{"Desconto", 1000, direita, numero}, Col{"CFOP", 700, direita, ui::ColumnKind::Text}}) {
        const int col = ufgListagem.AddColumn(c.titulo, c.titulo, c.largura, c.alinhamento, c.tipo);
        if (c.tipo == numero) ufgListagem.SetColumnFormat(col, kFormatoValorResumo);
        ufgListagem.SetColumnEditable(col, false);
    }
    ufgListagem.SetEditable(false);
    ufgListagem.SetAllowColumnResize(true);
    ufgListagem.SetBuiltInHeaderSort(true);

    ugbRodape.Move(120, 7260, 14240, 720);
    ubSair.SetCaption("Sair");
    ubSair.Move(12840, 75, 1320, 375);
    lblF1.SetCaption("F1");
    lblF1.SetAlignment(ui::Alignment::Center);
    lblF1.Move(12840, 465, 1320, 225);
    ubSair.Click = [this] { Unload(); };
}

// The title is set first, so it shows even when no mapper or no summary comes back.
void frm_resumo_movimento::Form_Load() {
    lblTela.SetCaption(strTipoMovimento);
    // A mapper that cannot be made or read fails the opening: the display
    // member reports it.
    auto mapa = cCrdMovimento().CrieMapResumoMovimentacao();
    if (!mapa) return;
    auto resumo = mapa->ObterMovimento(lngSequencia, strTipoMovimento);
    PreencherMovimento(resumo);
}

void frm_resumo_movimento::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode != ui::vbKeyF1) return;
    // Zeroing the code swallows the key, so it is not handled a second time while the form closes.
    KeyCode = 0;
    Unload();
}

// A null summary and one with no sequence end differently: the first raises inside the guarded
// call, the second returns quietly before any box is written.
void frm_resumo_movimento::PreencherMovimento(const std::shared_ptr<cDPResumoMovimento>& resumo) {
    ProtegeChamada("frm_resumo_movimento - PreencherMovimento", [&] {
        // A type the mapper does not know gives no summary at all.
        if (!resumo) rt::Raise(rt::errnum::ObjectNotSet);
        if (resumo->Sequencia <= 0) return;
        utxtDataEmissao.SetText(resumo->DataEmissao);
        utxtDataEntrada.SetText(resumo->DataEntrada);
        utxtNumero.SetText(std::to_string(resumo->NumeroNota));
        utxtModelo.SetText(resumo->Modelo);
        utxtSerie.SetText(resumo->Serie);
        utxtChaveAcesso.SetText(resumo->ChaveAcesso);
        utxtDestinatario.SetText(std::to_string(resumo->Destinatario));
        utxtDescricaoDestinatario.SetText(resumo->NomeDestinatario);
        utxtFormaFaturamento.SetText(std::to_string(resumo->FormaFaturamento));
        utxtDescricaoFormaFaturamento.SetText(resumo->DescricaoFormaFaturamento);
        utxtValorICMS.SetText(Valor(resumo->ValorICMS));
        utxtValorICMSST.SetText(Valor(resumo->ValorICMSST));
        utxtValorIPI.SetText(Valor(resumo->ValorIPI));
        utxtValorSeguro.SetText(Valor(resumo->ValorSeguro));
        utxtValorFrete.SetText(Valor(resumo->ValorFrete));
        utxtValorOutros.SetText(Valor(resumo->ValorOutros));
        utxtValorProdutos.SetText(Valor(resumo->ValorProdutos));
        utxtValorNota.SetText(Valor(resumo->ValorNota));
        // The items come last, so the header boxes are already filled if reading them fails.
        PreencherItens(resumo);
    });
}

// Only appends rows and never clears the grid, which fits a form that is filled once per load.
void frm_resumo_movimento::PreencherItens(const std::shared_ptr<cDPResumoMovimento>& resumo) {
    ProtegeChamada("frm_resumo_movimento - PreencherItens", [&] {
        const auto& itens = resumo->Itens;
        // A null collection ends the loop before its first pass and the grid stays empty.
        for (int32_t i = 1; itens && i <= itens->Count(); ++i) {
            // Items are looked up by the text keys "1", "2" and so on up to Count(), so the
            // summary must key them without gaps.
            auto item = itens->ItemAs<cDPResumoMovimentoItem>(rt::Variant(std::to_string(i)));
            const int l = ufgListagem.AddRow();
            ufgListagem.SetCellText(l, kCodigo, item->CodigoProduto);
            ufgListagem.SetCellText(l, kDescricao, item->DescricaoProduto);
            ufgListagem.SetCellText(l, kUN, item->UN);
            ufgListagem.SetCellValue(l, kQuantidade, rt::Variant(item->Quantidade));
            ufgListagem.SetCellValue(l, kValorUnitario, rt::Variant(item->ValorUnitario));
            ufgListagem.SetCellValue(l, kValorTotal, rt::Variant(item->ValorTotal));
            ufgListagem.SetCellValue(l, kValorICMS, rt::Variant(item->ValorICMS));
            ufgListagem.SetCellValue(l, kValorICMSST, rt::Variant(item->ValorICMSST));
            ufgListagem.SetCellValue(l, kValorIPI, rt::Variant(item->ValorIPI));
            ufgListagem.SetCellValue(l, kDesconto, rt::Variant(item->ValorDesconto));
            ufgListagem.SetCellText(l, kCFOP, std::to_string(item->CFOP));
        }
        ufgListagem.Refresh();
    });
}
