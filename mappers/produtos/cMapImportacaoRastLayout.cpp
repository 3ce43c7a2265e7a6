#include <mappers/produtos/cMapImportacaoRastLayout.h>

#include <mappers/frame/Campos.h>

#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPLayoutImportacaoRast.h>
#include <domain/produtos/cDPLayoutImportacaoRastCampo.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

#include <vector>

COM_REGISTER_CLASS(cMapImportacaoRastLayout, "Jarnel.cMapImportacaoRastLayout");

namespace {

constexpr const char* kLayout = "tb_layout_importacao_rastreabilidade";
constexpr const char* kCampos = "tb_layout_importacao_rastreabilidade_campos";


}  // namespace

cMapImportacaoRastLayout::cMapImportacaoRastLayout() : cMapeador("cMapImportacaoRastLayout", Nivel::Nenhum) {}

std::shared_ptr<cDPRetorno> cMapImportacaoRastLayout::SalvarLayoutImpRast(
    std::shared_ptr<cDPLayoutImportacaoRast>& DPLayout) {
    return Protege("cIMapImportacaoRastLayout_SalvarLayoutImpRast", std::shared_ptr<cDPRetorno>(),
                   [&]() -> std::shared_ptr<cDPRetorno> {
        auto& l = *DPLayout;
        auto& u = Utl();
        if (l.Identificador != 0) {
            std::string campos = u.sqlNumero("", 2, "fk_fornecedor = ", l.Fornecedor()->Codigo);
            u.sqlNumero1(campos, 2, ", tipo_arquivo = ", l.TipoArquivo);
            u.sqlTexto1(campos, 2, ", separador = ", l.SeparadorCampos);
            u.sqlNumero1(campos, 2, ", tamanho_linha_valida = ", l.TamanhoLinhaValida);
            const bool ok = Gerente().AlterarRecordset(
                kLayout, campos, u.sqlNumero("", 2, "pk_layout_rastreabilidade = ", l.Identificador), EmpresaLogada(),
                false);
            return Retorno(ok, l.Identificador, "Houve um problema ao atualizar o Layout de Importação!");
        }
        // The next key and the insert in one unit, so that no other
        // workstation takes the same key in between.
        bool ok = false;
        try {
            TransacaoPersistencia transacao(Gerente());
            l.Identificador = ProximoCodigo(kLayout, "pk_layout_rastreabilidade");
            std::string valores = u.sqlNumero("", 1, ", ", l.Identificador);
            u.sqlNumero1(valores, 1, ", ", l.Fornecedor()->Codigo);
            u.sqlNumero1(valores, 1, ", ", l.TipoArquivo);
            u.sqlTexto1(valores, 1, ", ", l.SeparadorCampos);
            u.sqlNumero1(valores, 1, "", l.TamanhoLinhaValida);
            ok = Gerente().InserirRecordset(
                kLayout, "pk_layout_rastreabilidade, fk_fornecedor, tipo_arquivo, separador, tamanho_linha_valida",
                valores, EmpresaLogada(), false);
            if (ok) transacao.Confirma();
        } catch (...) {
            l.Identificador = 0;  // a retry inserts again
            throw;
        }
        if (!ok) l.Identificador = 0;
        return Retorno(ok, l.Identificador, "Houve um problema ao inserir o Layout de Importação!");
    });
}

std::shared_ptr<cDPRetorno> cMapImportacaoRastLayout::ExcluirLayoutImpRast(int32_t& lngIdentificador) {
    return Protege("cIMapImportacaoRastLayout_ExcluirLayoutImpRast", std::shared_ptr<cDPRetorno>(),
                   [&]() -> std::shared_ptr<cDPRetorno> {
        TransacaoPersistencia transacao(Gerente());
        if (!Gerente().DeleteSintetico(kCampos, Igual("fk_layout_importacao_rastreabilidade", lngIdentificador)->Sql(),
                                       EmpresaLogada(), false, false))
            return Retorno(false, 0, "Houve um problema ao excluir os campos do Layout!");
        if (!Gerente().DeleteSintetico(kLayout, Igual("pk_layout_rastreabilidade", lngIdentificador)->Sql(),
                                       EmpresaLogada(), false, false))
            return Retorno(false, 0, "Houve um problema ao excluir o Layout!");
        transacao.Confirma();
        return Retorno(true, lngIdentificador);
    });
}

std::shared_ptr<cDPLayoutImportacaoRast> cMapImportacaoRastLayout::ObterLayoutImpRast(int32_t& lngIdentificador) {
    return Protege("cIMapImportacaoRastLayout_ObterLayoutImpRast", std::shared_ptr<cDPLayoutImportacaoRast>(),
                   [&] { return ObterLayout(Igual("lay.pk_layout_rastreabilidade", lngIdentificador)); });
}

std::shared_ptr<cDPLayoutImportacaoRast> cMapImportacaoRastLayout::ObterLayoutImpRastPeloFornecedor(
    int32_t& lngCodigoFornecedor) {
    return Protege("cIMapImportacaoRastLayout_ObterLayoutImpRastPeloFornecedor",
                   std::shared_ptr<cDPLayoutImportacaoRast>(),
                   [&] { return ObterLayout(Igual("lay.fk_fornecedor", lngCodigoFornecedor)); });
}

std::shared_ptr<cDPLayoutImportacaoRast> cMapImportacaoRastLayout::ObterLayout(
    const std::shared_ptr<const cCondicao>& condicao) {
    auto layout = std::make_shared<cDPLayoutImportacaoRast>();
    auto rs = Consulta(std::string("SELECT lay.*, fr.razao_social FROM ") + kLayout +
                           " lay INNER JOIN fornecedor fr ON lay.fk_fornecedor = fr.codigo WHERE " + condicao->Sql(),
                       1);
    if (!rs) return layout;
    if (!rs->Eof()) {
        layout->Identificador = campo::Longo(*rs, "pk_layout_rastreabilidade");
        layout->Fornecedor()->Codigo = campo::Longo(*rs, "fk_fornecedor");
        layout->Fornecedor()->DPPessoa()->RazaoSocial = campo::Texto(*rs, "razao_social");
        layout->SeparadorCampos = campo::Texto(*rs, "separador");
        layout->TamanhoLinhaValida = campo::Longo(*rs, "tamanho_linha_valida");
        layout->TipoArquivo = static_cast<int16_t>(campo::Longo(*rs, "tipo_arquivo"));
    }
    rs->Close();
    if (layout->Identificador > 0) {
        int32_t identificador = layout->Identificador;
        layout->Campos(ObterColecaoCamposLayout(identificador));
    }
    return layout;
}

std::shared_ptr<rt::Collection> cMapImportacaoRastLayout::ObterColecaoCamposLayout(int32_t& lngIdentificador) {
    return Protege("cIMapImportacaoRastLayout_ObterColecaoCamposLayout", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        auto campos = std::make_shared<rt::Collection>();
        PreencheColecao(std::string("SELECT campos.pk_layout_importacao_rastreabilidade_campos, "
                                    "campos.fk_layout_importacao_rastreabilidade, campos.tipo_campo, "
                                    "campos.numero_ordem, campos.posicao_inicial, campos.posicao_final FROM ") +
                            kCampos + " campos INNER JOIN " + kLayout +
                            " rast ON rast.pk_layout_rastreabilidade = campos.fk_layout_importacao_rastreabilidade",
                        Igual("rast.pk_layout_rastreabilidade", lngIdentificador), {}, *campos,
                        [&](ado::Recordset& rs, std::string& chave) {
                            auto c = std::make_shared<cDPLayoutImportacaoRastCampo>();
                            c->Identificador = campo::Longo(rs, "pk_layout_importacao_rastreabilidade_campos");
                            c->CodigoCampo = campo::Longo(rs, "tipo_campo");
                            c->NumeroOrdem = campo::Longo(rs, "numero_ordem");
                            c->PosicaoInicial = campo::Longo(rs, "posicao_inicial");
                            c->PosicaoFinal = campo::Longo(rs, "posicao_final");
                            chave = std::to_string(c->CodigoCampo);
                            return rt::ObjectPtr(c);
                        });
        return campos;
    });
}

std::shared_ptr<cDPRetorno> cMapImportacaoRastLayout::SalvarLayoutImpRastCampos(std::shared_ptr<rt::Collection>& colecao,
                                                                                int32_t& lngIdLayout) {
    std::vector<std::shared_ptr<cDPLayoutImportacaoRastCampo>> novos;  // keys handed out by this save
    auto desfazChaves = [&] {
        for (auto& c : novos) c->Identificador = 0;
    };
    auto r = Protege("cIMapImportacaoRastLayout_SalvarLayoutImpRastCampos", std::shared_ptr<cDPRetorno>(),
                     [&]() -> std::shared_ptr<cDPRetorno> {
        if (!colecao || colecao->Count() == 0) return Retorno(false, 0);
        auto& u = Utl();
        std::shared_ptr<cDPRetorno> ultimo;
        TransacaoPersistencia transacao(Gerente());
        for (int32_t i = 1; i <= colecao->Count(); ++i) {
            auto c = colecao->ItemAs<cDPLayoutImportacaoRastCampo>(rt::Variant(i));
            if (!c) rt::Raise(rt::errnum::TypeMismatch, "Campo de layout inválido.");
            if (c->Identificador != 0) {
                std::string campos = u.sqlNumero("", 2, "fk_layout_importacao_rastreabilidade = ", lngIdLayout);
                u.sqlNumero1(campos, 2, ", tipo_campo = ", c->CodigoCampo);
                u.sqlNumero1(campos, 2, ", numero_ordem = ", c->NumeroOrdem);
                u.sqlNumero1(campos, 2, ", posicao_inicial = ", c->PosicaoInicial);
                u.sqlNumero1(campos, 2, ", posicao_final = ", c->PosicaoFinal);
                const bool ok = Gerente().AlterarRecordset(
                    kCampos, campos, u.sqlNumero("", 2, "pk_layout_importacao_rastreabilidade_campos = ", c->Identificador),
                    EmpresaLogada(), false);
                ultimo = Retorno(ok, lngIdLayout, "Houve um problema ao atualizar o campo do layout!");
            } else {
                c->Identificador = ProximoCodigo(kCampos, "pk_layout_importacao_rastreabilidade_campos");
                novos.push_back(c);
                std::string valores = u.sqlNumero("", 1, ", ", c->Identificador);
                u.sqlNumero1(valores, 1, ", ", lngIdLayout);
                u.sqlNumero1(valores, 1, ", ", c->CodigoCampo);
                u.sqlNumero1(valores, 1, ", ", c->NumeroOrdem);
                u.sqlNumero1(valores, 1, ", ", c->PosicaoInicial);
                u.sqlNumero1(valores, 1, "", c->PosicaoFinal);
                const bool ok = Gerente().InserirRecordset(
                    kCampos,
                    "pk_layout_importacao_rastreabilidade_campos, fk_layout_importacao_rastreabilidade, tipo_campo, "
                    "numero_ordem, posicao_inicial, posicao_final",
                    valores, EmpresaLogada(), false);
                ultimo = Retorno(ok, lngIdLayout, "Houve um problema ao inserir o campo do layout!");
            }
            if (!ultimo->Resultado) return ultimo;  // rolled back: no field of this save is kept
        }
        transacao.Confirma();
        novos.clear();
        return ultimo;
    });
    if (!r || !r->Resultado) desfazChaves();
    return r;
}
