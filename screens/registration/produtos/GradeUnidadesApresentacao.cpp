/*
 * Lays out, fills and reads a unit grid that belongs to the caller. The functions keep no state of
 * their own, so every call on one grid needs the same comFator, which decides whether the column
 * kFator exists. Prepara has to run first, because the others address cells by the column numbers
 * it sets up. Preenche then replaces the rows or Acrescenta appends one, and TemSigla and Inteiro
 * read the cell texts back.
 */
#include <screens/registration/produtos/GradeUnidadesApresentacao.h>

#include <domain/produtos/cDPGrupoApresentacaoUnidade.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <rt/Convert.h>
#include <rt/Strings.h>

#include <vector>

namespace grade_unidades {

void Prepara(ui::Grid& grade, int x, int y, int largura, int altura, bool comFator) {
    grade.Move(x, y, largura, altura);
    // The order of this list is what makes kChave 1, kCodigo 2 and kSigla 3 true; the optional
    // factor goes last, as column 4, so leaving it out shifts no other column.
    std::vector<ui::HeaderDef> colunas = {{"Sel.", 400},
                                          {"Identificador", 0},
                                          {"Código Unidade", 1600, ui::Alignment::Right},
                                          {"Unidade", 1600}};
    if (comFator) colunas.push_back({"Fator Conversão", 2200, ui::Alignment::Right});
    grade.SetHeaderDefinition(colunas);
    grade.SetColumnType(0, ui::ColumnKind::Check);
    grade.SetColumnVisible(kChave, false);
    for (int c = kChave; c <= kSigla; ++c) grade.SetColumnEditable(c, false);
    if (comFator) {
        grade.SetColumnType(kFator, ui::ColumnKind::Number);
        grade.SetColumnFormat(kFator, kFormatoFator);
    }
    grade.SetEditable(true);
}

void Preenche(ui::Grid& grade, const std::shared_ptr<rt::Collection>& unidades, bool comFator) {
    grade.SetRedraw(false);
    grade.RemoveAllRows();
    // The collection counts from 1; a null one just leaves the grid empty.
    for (int32_t i = 1; unidades && i <= unidades->Count(); ++i) {
        auto u = unidades->ItemAs<cDPGrupoApresentacaoUnidade>(rt::Variant(i));
        if (!u) continue;
        auto secundaria = u->DPUnidadeSecundaria();
        const int linha = grade.AddRow();
        grade.SetCellText(linha, kChave, std::to_string(u->IdentificadorGAUnidade));
        grade.SetCellText(linha, kCodigo, std::to_string(secundaria->DPUnidadeMedida()->Codigo));
        grade.SetCellText(linha, kSigla, secundaria->DPUnidadeMedida()->Unidade);
        if (comFator) grade.SetCellValue(linha, kFator, rt::Variant(secundaria->FatorConversao));
    }
    grade.SetRedraw(true);
}

void Acrescenta(ui::Grid& grade, const std::string& codigo, const std::string& sigla, bool comFator) {
    const int linha = grade.AddRow();
    grade.SetCellText(linha, kChave, "0");
    grade.SetCellText(linha, kCodigo, codigo);
    grade.SetCellText(linha, kSigla, sigla);
    if (comFator) grade.SetCellValue(linha, kFator, rt::Variant(rt::Currency()));
}

// The match is exact: "cx" does not find a row showing "CX".
bool TemSigla(const ui::Grid& grade, const std::string& sigla) {
    for (int l = grade.RowBase(); l < grade.RowBase() + grade.DataRowCount(); ++l)
        if (grade.CellText(l, kSigla) == sigla) return true;
    return false;
}

int32_t Inteiro(const ui::Grid& grade, int linha, int coluna) {
    const rt::Variant v(rt::Trim(grade.CellText(linha, coluna)));
    return rt::IsNumeric(v) ? rt::CLng(v) : 0;
}

}  // namespace grade_unidades
