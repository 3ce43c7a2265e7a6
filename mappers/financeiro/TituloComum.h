#pragma once
// What the title mappers share: how a loader reads a column, as it is (a
// Null raises, so the loader fails and reports, as its column table wants)
// or through the core's null rule (a Null, blank or "Null" reads 0, so a
// text reads "0"); and the time of day as the title tables keep it.

#include <core/cUtlGeral.h>

#include <ado/Recordset.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Variant.h>

#include <string>
#include <string_view>

namespace titulocomum {

inline rt::Variant Coluna(ado::Recordset& rs, std::string_view coluna) {
    rt::Variant v = rs(coluna);
    if (v.IsNull())
        rt::Raise(rt::errnum::InvalidUseOfNull, "Uso inválido de Null na coluna " + std::string(coluna) + ".");
    return v;
}

inline rt::Variant Nulo(cUtlGeral& utl, ado::Recordset& rs, std::string_view coluna) {
    return utl.TrataNulos(rs(coluna), false);
}

// A Null through the null rule (it reads 0, so a text reads "0"); any other
// value as it is, an empty text staying empty.
inline rt::Variant SeNulo(cUtlGeral& utl, ado::Recordset& rs, std::string_view coluna) {
    rt::Variant v = rs(coluna);
    return v.IsNull() ? utl.TrataNulos(v, false) : v;
}

// The joins of the receivable queries after their own columns; numero is the
// column of the pending title's number (the settlement's pointer for the
// settled table).
inline std::string JuncoesReceber(const std::string& tabela, const std::string& numero) {
    return " FROM " + tabela + " DP LEFT JOIN funcionario FU ON FU.codigo = DP.vendedor"
           " LEFT JOIN banco BC ON BC.codigo = DP.codigo_portador"
           " LEFT JOIN empresas EMP ON EMP.codigo = DP.empresa"
           " LEFT JOIN tipo_documento TD ON TD.codigo = DP.tipo_de_documento"
           " LEFT JOIN tb_movimento_financeiro_misto TMFM ON TMFM.fk_empresa = DP.empresa AND TMFM.fk_contasareceber = "
           "DP." + numero +
           " LEFT JOIN cadastro_pos POS ON POS.pk_codigo = TMFM.fk_pos"
           " LEFT JOIN tb_financeiro_pontolocacao TFPL ON TFPL.pk_empresa = DP.empresa AND TFPL.fk_financeiro = DP." +
           numero + " LEFT JOIN tb_ponto_locacao TPL ON TPL.pk_pontolocacao = TFPL.fk_pontolocacao";
}

// "HH:mm:ss", 24 hours, from the system's clock.
inline std::string HoraDoRegistro() { return rt::Format(rt::Variant(rt::Now()), "hh:mm:ss"); }

}  // namespace titulocomum
