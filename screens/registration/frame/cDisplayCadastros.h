/*
 * Gives cIDisplayCadastros its concrete type, with every method public and overriding and no data
 * members of its own. Data can come back through an optional wrapped argument beside a bool,
 * through a plain non-const reference for which the caller must supply a variable, or as the
 * return value. The declarations set no order between calls.
 */
#pragma once
// The registration display: the one entry through which the host, the
// controllers and the other screen libraries open the registration and
// lookup screens of this library, fetch one registration by its code, ask a
// supervisor's consent, or close every open screen.

#include <domain/interfaces/cIDisplayCadastros.h>

#include <memory>
#include <string>

// The override on each declaration makes the compiler match it with cIDisplayCadastros, so a
// parameter changed on one side alone stops the build instead of creating a second, unrelated
// method. Change the interface and this class together.
class cDisplayCadastros : public cIDisplayCadastros {
public:
    // strCategoria is a const reference, so it is input only. A literal passed here becomes a
    // temporary string that dies at the end of the calling statement, so a body that needs the
    // text later must copy it.
    bool ConsultaFuncionario(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPFuncionario>> cDPFuncionarios,
                             bool bolBuscaInativo, const std::string& strCategoria) override;
    bool ConsultaLinhaProduto(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPLinhaProduto>> DPLinhaProduto,
                              bool bolBuscaInativo) override;
    // bytModal holds 0 to 255, and a wider integer variable is narrowed without an error: 256
    // arrives as 0.
    void CadastroLinhaProduto(uint8_t bytModal) override;
    bool ConsultaProdutos(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPProduto>> cDPProd, bool bolBuscaInativo,
                          const std::string& strTipoProduto) override;
    bool ConsultaGrupoProduto(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPGrupo>> cDPGrupoProd) override;
    bool ConsultaPortador(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPPortador>> DPPortador) override;
    bool ConsultaPlanoContas(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPPlanoConta>> cDPPlanoContas,
                             bool bolBuscaInativo) override;
    bool ConsultaGrupoPessoa(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPGrupoPessoa>> cDPGrupoPessoas,
                             bool bolBuscaInativo) override;
    // The last two bools can be swapped and still compile: (false, cidade, true, false) sets
    // bolBuscaInativo, while (false, cidade, false, true) sets bolBuscaPeloCodigoMunicipio.
    bool ConsultaCidade(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPCidades>> cDPCidade, bool bolBuscaInativo,
                        bool bolBuscaPeloCodigoMunicipio) override;
    bool ConsultaFabricante(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPFabricante>> DPFabricante,
                            bool bolBuscaInativo) override;
    bool ConsultaEmpresa(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPEmpresas>> DPEmpresas,
                         bool bolBuscaInativo) override;
    bool ConsultaFormaFat(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPFormaFaturamento>> cDPFormaFat,
                          bool bolBuscaInativo) override;
    bool ConsultaTransportadora(bool bolApenasCRUD,
                                RefOpcional<std::shared_ptr<cDPTransportadora>> cDPTransportadoras,
                                bool bolBuscaInativo) override;
    // The pointer itself goes by reference, so the body can put another object in the caller's
    // variable. A shared_ptr to a derived type would need a temporary and does not bind here.
    bool Senha(std::shared_ptr<dtoTelaSenha>& TelaSenha) override;
    bool ConsultaCliente(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPCliente>> DPCliente,
                         bool bolBuscaInativo) override;
    bool ObtemDadosPorDefinicaoPessoa(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPPessoa>> DPPessoa,
                                      bool bolBuscaInativo) override;
    bool ConsultaConvenio(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPConveniado>> DPConvenio,
                          bool bolBuscaInativo) override;
    bool cadastroLicencaProdutoPF(int32_t& intCodigo, std::string& strLicenca, std::string& strRazaoSocial) override;
    void cadastroGerenciadorTEF(std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF, int16_t& intOperacao) override;
    void ConsultaGerenciadorTEF() override;
    int32_t ConsultaMarca() override;
    void CadastroLacre(uint8_t bytModal) override;
    void cadastroConfiguracaoBalanca() override;
    void cadastroConfiguracaoDocumentoFiscal() override;
    void cadastroMarca() override;
    void CadastroFaixaPeriodoInadimplencia() override;
    void cadastroCNAE() override;
    void cadastroEmpresa() override;
    void CadastroCredenciadora() override;
    void CadastroFormaFaturamento() override;
    void CadastroNCM() override;
    void CadastroTipoServico() override;
    bool InativacaoProdutos() override;
    void CadastroEnderecoEstoque() override;
    bool CadastroRapidoPessoa(std::shared_ptr<cDPPessoa>& DPPessoa) override;
    void CadastroPais() override;
    void CadastroBemImobilizado() override;
    void CadastroGrupoProduto() override;
    void CadastroGrupoPersonalizado() override;
    // A default argument on a virtual method is chosen by the static type of the call, not by the
    // object. This {} serves calls made through cDisplayCadastros; a call through the interface
    // uses whatever default the interface declares, so keep the two equal.
    void CadastroGrupoPersonalizadoCliente(int32_t& lngIdCliente,
                                           RefOpcional<bool> bolBloquearMudancaDoCliente = {}) override;
    std::shared_ptr<cDPTipoGrupoPersonalizado> CadastroTipoGrupoPersonalizado() override;
    std::shared_ptr<cDPComissaoFuncaoParticipante> CadastroComissaoFuncaoParticipantes() override;
    std::shared_ptr<cDPComissaoGrupoParticipante> CadastroComissaoGrupoParticipante() override;
    void CadastroComissaoDefinicao(int32_t& lngIdComissaoDiferenciada, rt::Currency& curPercentualComissaoGeral) override;
    void CadastroLayoutImportacaoRastreabilidade() override;
    bool ParametrosSistema() override;
    void CadastroDescontoProgressivoValor() override;
    void ConsultaDescontoProgressivoProduto() override;
    // Both numbers are int32_t, so the compiler cannot notice a swap: the employee code goes
    // first, the OS number second.
    bool PesquisaLacrePelaOS(std::shared_ptr<dtoLacre>& Lacre, int32_t lngCodigoFuncionario,
                             int32_t lngNumeroOS) override;
    void FechaTelas() override;
    bool chamaTelaCadastroFornecedorPeloXMLEntrada(bool& bolCadastroPeloXml,
                                                   std::shared_ptr<cDPfornecedor>& DPFornecedor) override;
    bool CadastroFornecedor() override;
    std::string ConsultaFornecedor(RefOpcional<std::shared_ptr<cDPfornecedor>> DPFornecedor) override;
    // eConsulta is a non-const reference, so an enumerator cannot be passed directly; the caller
    // needs a variable and should expect that it may change. bolMostrarInativo has no default
    // here, but {} can be written for it.
    std::shared_ptr<cDPRetornoConsulta> ConsultasCadastros(eConsultaCadastro& eConsulta,
                                                           RefOpcional<bool> bolMostrarInativo) override;
    void CadastroPOS() override;
    void CadastroGrupoApresentacao() override;
    void CadastroMetaVendasVinculoProduto() override;
    std::shared_ptr<cDPListaPrecoCliente> ConsultaListaPrecoCliente() override;
    bool ObtemDadosCompletoPorDefinicaoPessoa(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPPessoa>> DPPessoa,
                                              bool bolBuscaInativo) override;
};
