#pragma once
// Contract of cMapProduto (Jarnel), made by cCrdCadastros.CrieMapProduto.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

namespace ado {
// The declaration has to sit inside namespace ado; outside it would introduce a different type,
// and the shared_ptr returned below would not be one to the real recordset.
class Recordset;
}  // namespace ado

class cColecaoMetaDados;
class cCondicao;
class cDPMetaDados;
class cDPProduto;
class dtoListProduto;
class dtoTelaAlteraGrupoTribProduto;
class dtoTelaAnaliseCompras;
class dtoTelaCalcSugestaoCompras;
class dtoTelaConsultaProdutos;
class dtoTelaRelCurvaABCD;
class dtoTelaRelPedidosCompra;
class dtoTelasConsulta;

// An override must repeat the parameter list exactly, constness and references included. A
// differing one merely hides the member, and calls through this base keep reaching the empty body;
// writing override turns that slip into a compile error.
class cIMapProduto : public virtual rt::Object {
public:
    virtual bool MontaConsultaTributacaoProduto(std::shared_ptr<dtoTelaAlteraGrupoTribProduto>& dtoTela,
                                                const std::shared_ptr<cCondicao>& strCondicao) {
        return false;
    }
    virtual bool MontaConsultaAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) { return false; }
    virtual bool MontaConsultaFiltrosAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) { return false; }
    virtual bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool bolAtualizaTributacao, bool bolAtualizaNCM) {
        return false;
    }
    // When the second argument is omitted, the const reference binds to a temporary empty
    // shared_ptr that dies at the end of the calling expression. An override therefore tests it
    // before dereferencing, and copies the pointer rather than keeping the reference.
    virtual bool ObtemDadosProduto(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                   const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProduto = nullptr) {
        return false;
    }
    virtual void PreencheComboPesquisaProduto(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                              std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool MontaConsultaRelPedidosCompras(std::shared_ptr<dtoTelaRelPedidosCompra>& dtoTela) { return false; }
    virtual bool MontaConsultaSugestaoComprasGiro(std::shared_ptr<dtoTelaCalcSugestaoCompras>& dtoTelaSugCompras) {
        return false;
    }
    // Progress can only travel through the three references, as nothing is returned. This body
    // leaves them alone, so a caller that starts both counters at 0 still reads 0 of 0 and must
    // check the total before dividing by it.
    virtual void RetornaDadosProgressBar(int32_t& lngTotalRegistro, int32_t& lngRegistro, std::string& strDescBarras) {}
    virtual std::shared_ptr<ado::Recordset> ValidaBloqueioEmbalagem(const std::string& strCodProduto) {
        return nullptr;
    }
    virtual void PreencheComboPesquisaAnaliseCompras(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                     std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual int32_t ObtemTotalProdutosCadastrados(int16_t& intCondicao) { return 0; }
    virtual bool AtualizaAtivacaoInativacaoProdutos(const std::shared_ptr<rt::Collection>& colColecao,
                                                    const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProd) {
        return false;
    }
    virtual bool VerificaBloqueioMovimentacao(const std::string& strCodigoProdutos) { return false; }
    virtual void PreencheComboCurvaABCD(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                        std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool IniciaCalculoCurvaABC(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurvaABC) { return false; }
    virtual std::shared_ptr<cDPProduto> obtemProdutoConsumo(std::string& strCodigoProduto) { return nullptr; }
    virtual std::shared_ptr<cDPProduto> ObterInformacoesProduto(std::string& strCodigoProduto) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> obtenhaListagemProdutos(std::shared_ptr<dtoListProduto>& dtoListagem) {
        return nullptr;
    }
    // The same products as the listing prints them, or nothing when they
    // could not be read (the failure reported); an object that only makes
    // the collection hands that.
    virtual std::shared_ptr<LinhasRelatorio> LinhasListagemProdutos(std::shared_ptr<dtoListProduto>& dtoListagem) {
        // The inner call is virtual, so a derived class that overrides only
        // obtenhaListagemProdutos gets its own collection wrapped here. That call finishes before
        // the wrapper exists.
        return std::make_shared<LinhasDaColecao>(obtenhaListagemProdutos(dtoListagem));
    }
    virtual bool AtualizaProdutosBalancaAutomatica(const std::shared_ptr<rt::Collection>& colColecao,
                                                   const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProd) {
        return false;
    }
    virtual rt::Variant MarcarProdutoComoAlterado(std::string& strCodigoProduto, std::string& strDescricaoProduto,
                                                  std::string& strTela) {
        return {};
    }
};
