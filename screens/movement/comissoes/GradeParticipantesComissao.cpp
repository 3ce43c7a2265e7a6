#include <screens/movement/comissoes/GradeParticipantesComissao.h>

#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/comissao/cDPMovimentoComissaoParticipante.h>

#include <rt/Decimal.h>

#include <string>

namespace grade_comissao {

void Prepara(ui::Grid& grade, bool editavel) {
    const auto direita = ui::Alignment::Right;
    grade.AddColumn("Sel", "Sel.", 450, ui::Alignment::Center);
    grade.AddColumn("Id", "Id.", 700, direita);
    grade.AddColumn("Participante", "Participante", 3300);
    grade.AddColumn("PercParticipacao", "Perc. Participação", 1700, direita, ui::ColumnKind::Number);
    grade.AddColumn("ValorComissao", "Valor Comissão", 1600, direita, ui::ColumnKind::Number);
    grade.SetColumnFormat(kValor, "##,###,##0.000");
    grade.AddColumn("IdMovComPart", "Id MovComPart", 900);
    grade.AddColumn("Identificador", "Identificador", 900);
    grade.SetColumnVisible(kIdMovComPart, false);
    grade.SetColumnVisible(kIdentificador, false);
    for (int c = kSel; c <= kIdentificador; ++c) grade.SetColumnEditable(c, editavel && c == kPercentual);
    grade.SetEditable(editavel);
    grade.SetShowTotals(true);
    grade.SetAllowColumnResize(true);
}

void Preenche(ui::Grid& grade, const rt::Collection& partes) {
    grade.SetRedraw(false);
    grade.RemoveAllRows();
    for (int32_t i = 1; i <= partes.Count(); ++i) {
        auto p = partes.ItemAs<cDPMovimentoComissaoParticipante>(rt::Variant(i));
        grade.AddRow({"", std::to_string(p->Participante()->Identificador), p->Participante()->NomeParticipante,
                      Texto(p->PercentualParticipacao.ToDouble()), Texto(p->ValorComissaoParticipante.ToDouble()),
                      std::to_string(p->Identificador), std::to_string(i)});
    }
    grade.SetRedraw(true);
    grade.Refresh();
}

std::string Texto(double valor) {
    std::string t = rt::Decimal::FromDouble(valor).ToString();
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

}  // namespace grade_comissao
