#include <core/cMontadorUpdate.h>

#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>

#include <rt/Convert.h>
#include <rt/Strings.h>

namespace {

std::string Literal(cUtlGeral& utl, const std::string& valor, eTipodeDados tipo) {
    switch (tipo) {
        case eTipodeDados::Data: return rt::CStr(utl.FormataData(rt::Variant(valor)));
        case eTipodeDados::Valor: {
            // A text that is no number would silently become 0 in every row.
            const rt::Variant v(valor);
            if (!rt::IsNumeric(v)) rt::Raise(rt::errnum::TypeMismatch);
            return cUtlGeral::LiteralDecimal(v);
        }
        case eTipodeDados::Numerico: return cUtlGeral::TextoNumeroLido(valor);
        default: return utl.preparaTexto(valor);
    }
}

}  // namespace

rt::Variant cMontadorUpdate::AdicioneItem(const std::string& strCampoCondicao, const std::string& strValorAtualizar,
                                          const std::string& strCampoAtualizacao,
                                          const std::string& strValorcondicao, eTipodeDados eTCampoAtualizado,
                                          eTipodeDados eTCampoCondicao) {
    return ProtegeChamada("cMontadorUpdate - AdicioneItem", rt::Variant(), [&] {
        cUtlGeral::ExigeIdentificador(strCampoCondicao);
        cUtlGeral::ExigeIdentificador(strCampoAtualizacao);
        const std::string chave = rt::FoldCase(strCampoCondicao + strCampoAtualizacao);
        auto it = chaves_.find(chave);
        if (it == chaves_.end()) {
            TRecordAtualizacao par;
            par.CampoAtualizacao = strCampoAtualizacao;
            par.CampoCondicao = strCampoCondicao;
            par.TipoCampoAtualizacao = eTCampoAtualizado;
            par.TipoCampoCondicao = eTCampoCondicao;
            pares_.push_back(std::move(par));
            valores_.emplace_back();
            it = chaves_.emplace(chave, pares_.size() - 1).first;
        }
        valores_[it->second].push_back({strValorcondicao, strValorAtualizar});
        return rt::Variant();
    });
}

std::string cMontadorUpdate::MontaQuery() {
    return ProtegeChamada("cMontadorUpdate - MontaQuery", std::string(), [&] {
        cUtlGeral::ExigeIdentificador(Tabela);
        cUtlGeral utl;
        std::string sql = " UPDATE  " + Tabela + " SET ";
        std::string condicao = " WHERE ";
        for (size_t p = 0; p < pares_.size(); ++p) {
            const auto& par = pares_[p];
            sql += " " + par.CampoAtualizacao + " = CASE " + par.CampoCondicao;
            condicao += " " + par.CampoCondicao + " IN (";
            bool primeiro = true;
            for (const auto& linha : valores_[p]) {
                const std::string seletor = Literal(utl, linha.ValorCondicao, par.TipoCampoCondicao);
                sql += " WHEN " + seletor + " THEN " + Literal(utl, linha.ValorAtualizacao, par.TipoCampoAtualizacao);
                if (!primeiro) condicao += ",";
                condicao += seletor;
                primeiro = false;
            }
            condicao += ") ";
            if (p + 1 < pares_.size()) {
                sql += " END,  ";
                condicao += " AND ";
            } else {
                sql += " END " + condicao;
            }
        }
        return sql;
    });
}

void cMontadorUpdate::Limpar() {
    pares_.clear();
    valores_.clear();
    chaves_.clear();
}
