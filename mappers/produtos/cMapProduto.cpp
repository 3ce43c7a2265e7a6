/*
 * Changes a few columns of the registered products, counts them, checks codes for a movement block
 * and holds the progress state of the long calculations. Database work runs inside Protege or
 * ProtegeChamada; writes go through Gerente() and reads through Consulta. The bulk changes walk a
 * collection by position, take each product with ProdutoNaPosicao and stop at the first failure.
 * IniciaFase writes the three progress members and RetornaDadosProgressBar copies them out,
 * neither touching the database.
 */
#include <mappers/produtos/cMapProduto.h>

#include <mappers/frame/Campos.h>

#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPProdutoEcommerce.h>
#include <domain/produtos/dtoTelaConsultaProdutos.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Strings.h>

#include <vector>

COM_REGISTER_CLASS(cMapProduto, "Jarnel.cMapProduto");

namespace {

// Compares the code as text, since product codes are strings; the callers take the finished SQL of
// the condition from Sql().
std::shared_ptr<const cCondicao> CodigoIgual(std::string_view coluna, const std::string& codigo) {
    return cColecaoMetaDados::CondicaoFixa(coluna, cCondicao::Operador::Igual, cCondicao::Comparacao::Texto, codigo);
}

// Positions start at 1. An element that is not a cDPProduto raises instead of being skipped, so a
// bulk change cannot pass over it and still answer True.
std::shared_ptr<cDPProduto> ProdutoNaPosicao(const rt::Collection& colecao, int32_t posicao) {
    auto p = colecao.ItemAs<cDPProduto>(rt::Variant(posicao));
    if (!p) rt::Raise(rt::errnum::TypeMismatch, "Produto inválido na posição " + std::to_string(posicao) + ".");
    return p;
}

}  // namespace

cMapProduto::cMapProduto() : cMapeador("cMapProduto", Nivel::Proprio) {}

rt::Variant cMapProduto::MarcarProdutoComoAlterado(std::string& strCodigoProduto, std::string& strDescricaoProduto,
                                                   std::string& strTela) {
    const bool ok = ProtegeChamada("cMapProduto  - cIMapProduto_MarcarProdutoComoAlterado", false, [&] {
        if (!Gerente().AlterarRecordset("produto", "alterar = 'S'", CodigoIgual("codigo", strCodigoProduto)->Sql(),
                                        EmpresaLogada(), ReplicaCadastro()))
            return false;
        return Audita("Alteração no Cadastro do Produto: " + strCodigoProduto + " - " + strDescricaoProduto, strTela,
                      EmpresaLogada());
    });
    return rt::Variant(ok);
}

bool cMapProduto::AtualizaAtivacaoInativacaoProdutos(const std::shared_ptr<rt::Collection>& colColecao,
                                                     const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProd) {
    return Protege("AtualizaAtivacaoInativacaoProdutos", false, [&] {
        // The column is chosen before the walk, so a mode without a flag column raises before the
        // first product is changed, and does so for an empty collection too.
        const char* coluna = nullptr;
        switch (dtoConsultaProd->ModoTrabalho) {
            case eTipoModoTrabalho::Inativo: coluna = "inativo"; break;
            case eTipoModoTrabalho::EnviaPocket: coluna = "envia_pocket"; break;
            case eTipoModoTrabalho::BloqueioMovimentacao: coluna = "bloqueia_movimentacao"; break;
            case eTipoModoTrabalho::AtivosEcommerce: coluna = "disponivel_ecommerce"; break;
            default: rt::Raise(rt::errnum::InvalidProcedureCall, "Modo de trabalho sem indicador de produto.");
        }
        auto& u = Utl();
        // A null collection skips the loop and answers True, as an empty one does.
        for (int32_t i = 1; colColecao && i <= colColecao->Count(); ++i) {
            auto p = ProdutoNaPosicao(*colColecao, i);
            uint8_t valor = 0;
            // The default branch serves AtivosEcommerce alone, because the first switch has
            // already refused the modes it does not name. A new mode needs a case in both
            // switches; with one only in the first, it would store the e-commerce flag in the new
            // column.
            switch (dtoConsultaProd->ModoTrabalho) {
                case eTipoModoTrabalho::Inativo: valor = p->Inativo; break;
                case eTipoModoTrabalho::EnviaPocket: valor = p->EnviaPocket; break;
                case eTipoModoTrabalho::BloqueioMovimentacao: valor = p->BloqueioMovimentacao; break;
                default: valor = p->DPEcommercce()->DisponivelEcommerce; break;
            }
            std::string campos = rt::CStr(u.sqlData("", 2, "data_alteracao = ", rt::Variant(rt::Today())));
            // For EnviaPocket with the flag at 1, the update sets data_alteracao to today,
            // envia_pocket to 1 and alterar to 'S', in that order; the pieces after the first
            // bring their own comma.
            u.sqlTexto1(campos, 2, std::string(", ") + coluna + " = ", std::to_string(valor));
            campos += ", alterar = 'S'";
            if (!Gerente().AlterarRecordset("produto", campos, CodigoIgual("codigo", p->Codigo)->Sql(), p->Empresa,
                                            false))
                return false;
        }
        return true;
    });
}

bool cMapProduto::AtualizaProdutosBalancaAutomatica(const std::shared_ptr<rt::Collection>& colColecao,
                                                    const std::shared_ptr<dtoTelaConsultaProdutos>&) {
    return Protege("cIMapProduto_AtualizaProdutosBalancaAutomatica", false, [&] {
        for (int32_t i = 1; colColecao && i <= colColecao->Count(); ++i) {
            auto p = ProdutoNaPosicao(*colColecao, i);
            // One unit per product, opened inside the loop: a failure leaves this product's unit
            // unconfirmed, while the products before it are already confirmed. Deleting before
            // inserting keeps a product that is already on the list from getting a second row.
            TransacaoPersistencia transacao(Gerente());
            // A removal that fails fails the change; removing no row is fine.
            if (!Gerente().DeleteSintetico("tb_produto_balanca_automatica",
                                           CodigoIgual("fk_produto", p->Codigo)->Sql(), p->Empresa, false, false))
                return false;
            if (p->BalancaAutomatica &&
                !Gerente().InserirRecordset("tb_produto_balanca_automatica", "fk_produto",
                                            cUtlGeral::TextoCitado(p->Codigo), p->Empresa, false))
                return false;
            // Reached for products with BalancaAutomatica False as well, where the removal alone
            // is what gets confirmed.
            transacao.Confirma();
        }
        return true;
    });
}

int32_t cMapProduto::ObtemTotalProdutosCadastrados(int16_t& intCondicao) {
    return Protege("ObtemTotalProdutosCadastrados", int32_t{0}, [&]() -> int32_t {
        std::string sql = "SELECT count(*) AS total FROM produto";
        // Any value other than 1 or 2 adds no filter and counts the whole table.
        if (intCondicao == 1) sql += " WHERE inativo = 0";
        else if (intCondicao == 2) sql += " WHERE inativo = 1";
        auto rs = Consulta(sql);
        if (!rs) return 0;
        const int32_t total = rs->Eof() ? 0 : campo::Longo(*rs, "total");
        rs->Close();
        return total;
    });
}

bool cMapProduto::VerificaBloqueioMovimentacao(const std::string& strCodigoProdutos) {
    return Protege("VerificaBloqueioMovimentacao", false, [&] {
        // Each code of the list quoted on its own: the list never reaches
        // the statement as it was typed.
        std::vector<std::string> codigos;
        // Accepts codes typed with or without single quotes: "'A1', B2,," is split, trimmed and
        // unquoted to A1 and B2, and the empty pieces are dropped.
        for (const auto& parte : rt::Split(strCodigoProdutos, ",")) {
            std::string codigo = rt::Trim(parte);
            if (codigo.size() >= 2 && codigo.front() == '\'' && codigo.back() == '\'')
                codigo = codigo.substr(1, codigo.size() - 2);
            if (!codigo.empty()) codigos.push_back(codigo);
        }
        // Without a code the IN list would be empty, which is not valid SQL in common databases,
        // so the statement is not sent.
        if (codigos.empty()) return false;
        std::string lista;
        for (const auto& c : codigos) lista += (lista.empty() ? "" : ", ") + cUtlGeral::TextoCitado(c);
        auto rs = Consulta("SELECT codigo, descricao FROM produto WHERE codigo IN (" + lista +
                               ") AND bloqueia_movimentacao = 1",
                           1);
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        // Names the first blocked product found, even when several are. The code is copied out
        // before the recordset is closed, and the message comes after the close.
        const std::string codigo = campo::Texto(*rs, "codigo");
        rs->Close();
        Erros().Alerta("Produto " + codigo + " bloqueado para movimentação!\nVerifique com seu estoquista", 48);
        return true;
    });
}

void cMapProduto::RetornaDadosProgressBar(int32_t& lngTotalRegistro, int32_t& lngRegistro, std::string& strDescBarras) {
    lngTotalRegistro = totalRegistro_;
    lngRegistro = registroAtual_;
    strDescBarras = descBarras_;
}

// The text is copied into the member because the view may not outlive the call. Resetting the
// count here keeps a new phase from starting with the rows of the previous one.
void cMapProduto::IniciaFase(std::string_view texto, int32_t total) {
    descBarras_ = std::string(texto);
    totalRegistro_ = total;
    registroAtual_ = 0;
}
