/*
 * Opens the registration and search screens of the system on behalf of callers that know only this
 * contract. Many searches share one shape: a bool result says how the search ended, and the record
 * travels through an optional pointer that refers to the caller's own variable. Others hand the
 * record back as the result itself, as a pointer, a code or a text, so the caller must look at
 * each signature. The bodies here leave the caller's variables as they were, so a pointer that was
 * already filled stays filled after a false answer. No state is kept between calls.
 */
#pragma once
// Contract of cDisplayCadastros (Fenrow), made by
// cCrdDisplayTelas.CrieDisplayTelasCadastro. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/interfaces/RefOpcional.h>

// Declared only, since RefOpcional of a shared_ptr holds nothing but an empty pointer and needs no
// full class. A caller that reads the chosen record must include that record's header.
class cDPCidades;
class cDPCliente;
class cDPComissaoFuncaoParticipante;
class cDPComissaoGrupoParticipante;
class cDPConveniado;
class cDPEmpresas;
class cDPFabricante;
class cDPFormaFaturamento;
class cDPFuncionario;
class cDPGerenciadorTEF;
class cDPGrupo;
class cDPGrupoPessoa;
class cDPLinhaProduto;
class cDPListaPrecoCliente;
class cDPPessoa;
class cDPPlanoConta;
class cDPPortador;
class cDPProduto;
class cDPRetornoConsulta;
class cDPTipoGrupoPersonalizado;
class cDPTransportadora;
// Spelled with a small f after cDP, unlike its neighbours; the supplier members below depend on
// that exact spelling, while their arguments are called DPFornecedor with a capital F.
class cDPfornecedor;
class dtoLacre;
class dtoTelaSenha;

// Default arguments are taken from the type the call is made through, not from the override that
// runs. A call through this class uses the defaults written here even if an implementer declares
// others, so overrides should not give different ones.
class cIDisplayCadastros : public virtual rt::Object {
public:
    // Arguments can be left out only from the end. To look among inactive employees without
    // receiving the record, the second place must still be filled: ConsultaFuncionario(true, {},
    // true). The braces make a RefOpcional with its own empty pointer, so Informado() is false.
    virtual bool ConsultaFuncionario(bool bolApenasCRUD,
                                     RefOpcional<std::shared_ptr<cDPFuncionario>> cDPFuncionarios = {},
                                     bool bolBuscaInativo = false, const std::string& strCategoria = {}) {
        return false;
    }
    virtual bool ConsultaLinhaProduto(bool bolApenasCRUD,
                                      RefOpcional<std::shared_ptr<cDPLinhaProduto>> DPLinhaProduto = {},
                                      bool bolBuscaInativo = false) {
        return false;
    }
    // bytModal is a byte, not a bool, so an override can receive values from 0 to 255, and a
    // larger number is cut: 256 arrives as 0.
    virtual void CadastroLinhaProduto(uint8_t bytModal) {}
    virtual bool ConsultaProdutos(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPProduto>> cDPProd = {},
                                  bool bolBuscaInativo = false, const std::string& strTipoProduto = {}) {
        return false;
    }
    // Has no switch for inactive records, and neither has ConsultaPortador, so a third argument
    // here does not compile.
    virtual bool ConsultaGrupoProduto(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPGrupo>> cDPGrupoProd = {}) {
        return false;
    }
    virtual bool ConsultaPortador(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPPortador>> DPPortador = {}) {
        return false;
    }
    virtual bool ConsultaPlanoContas(bool bolApenasCRUD,
                                     RefOpcional<std::shared_ptr<cDPPlanoConta>> cDPPlanoContas = {},
                                     bool bolBuscaInativo = false) {
        return false;
    }
    virtual bool ConsultaGrupoPessoa(bool bolApenasCRUD,
                                     RefOpcional<std::shared_ptr<cDPGrupoPessoa>> cDPGrupoPessoas = {},
                                     bool bolBuscaInativo = false) {
        return false;
    }
    // The last two arguments are both bool, so the fourth can be given only together with the
    // third. ConsultaCidade(true, cidade, false, true) searches by the municipality code; with
    // only three arguments, the final true would mean inactive records instead.
    virtual bool ConsultaCidade(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPCidades>> cDPCidade = {},
                                bool bolBuscaInativo = false, bool bolBuscaPeloCodigoMunicipio = false) {
        return false;
    }
    virtual bool ConsultaFabricante(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPFabricante>> DPFabricante = {},
                                    bool bolBuscaInativo = false) {
        return false;
    }
    virtual bool ConsultaEmpresa(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPEmpresas>> DPEmpresas = {},
                                 bool bolBuscaInativo = false) {
        return false;
    }
    virtual bool ConsultaFormaFat(bool bolApenasCRUD,
                                  RefOpcional<std::shared_ptr<cDPFormaFaturamento>> cDPFormaFat = {},
                                  bool bolBuscaInativo = false) {
        return false;
    }
    virtual bool ConsultaTransportadora(bool bolApenasCRUD,
                                        RefOpcional<std::shared_ptr<cDPTransportadora>> cDPTransportadoras = {},
                                        bool bolBuscaInativo = false) {
        return false;
    }
    virtual bool ParametrosSistema() { return false; }
    virtual bool InativacaoProdutos() { return false; }
    // The screen data is required here, not optional: the caller passes a shared_ptr variable,
    // which an override may fill or replace.
    virtual bool Senha(std::shared_ptr<dtoTelaSenha>& TelaSenha) { return false; }
    virtual bool ConsultaCliente(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPCliente>> DPCliente = {},
                                 bool bolBuscaInativo = false) {
        return false;
    }
    // Takes the same arguments as ObtemDadosCompletoPorDefinicaoPessoa near the end of the class,
    // so using one for the other compiles; only the name separates them.
    virtual bool ObtemDadosPorDefinicaoPessoa(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPPessoa>> DPPessoa = {},
                                              bool bolBuscaInativo = false) {
        return false;
    }
    virtual bool ConsultaConvenio(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPConveniado>> DPConvenio = {},
                                  bool bolBuscaInativo = false) {
        return false;
    }
    // intCodigo: the client's code, 32-bit like every client code.
    virtual bool cadastroLicencaProdutoPF(int32_t& intCodigo, std::string& strLicenca, std::string& strRazaoSocial) {
        return false;
    }
    // intOperacao must be an int16_t variable in spite of its prefix; neither an int variable nor
    // a constant binds to it.
    virtual void cadastroGerenciadorTEF(std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF, int16_t& intOperacao) {}
    virtual void ConsultaGerenciadorTEF() {}
    virtual void cadastroMarca() {}
    virtual void cadastroConfiguracaoBalanca() {}
    virtual void cadastroEmpresa() {}
    // Answers the code itself, not a bool with a record, and the default is 0.
    virtual int32_t ConsultaMarca() { return 0; }
    virtual void CadastroLacre(uint8_t bytModal) {}
    virtual void cadastroConfiguracaoDocumentoFiscal() {}
    virtual void cadastroCNAE() {}
    // The order number is passed by value, so leaving it out is the same as giving 0, and an
    // override has no Informado() to tell the two apart.
    virtual bool PesquisaLacrePelaOS(std::shared_ptr<dtoLacre>& Lacre, int32_t lngCodigoFuncionario,
                                     int32_t lngNumeroOS = 0) {
        return false;
    }
    virtual void FechaTelas() {}
    virtual bool chamaTelaCadastroFornecedorPeloXMLEntrada(bool& bolCadastroPeloXml,
                                                           std::shared_ptr<cDPfornecedor>& DPFornecedor) {
        return false;
    }
    virtual bool CadastroFornecedor() { return false; }
    // The supplier comes back by two ways, the text result and the optional pointer. Here the text
    // is empty and the pointer untouched.
    virtual std::string ConsultaFornecedor(RefOpcional<std::shared_ptr<cDPfornecedor>> DPFornecedor = {}) { return {}; }
    // bolMostrarInativo is a RefOpcional, not a plain bool like bolBuscaInativo in the other
    // searches: left out it reads false, and to give it the caller needs a bool variable, as a
    // literal true does not bind. The kind of search must be a variable too. The null result needs
    // a test before use.
    virtual std::shared_ptr<cDPRetornoConsulta> ConsultasCadastros(eConsultaCadastro& eConsulta,
                                                                   RefOpcional<bool> bolMostrarInativo = {}) {
        return nullptr;
    }
    virtual void CadastroGrupoProduto() {}
    virtual void CadastroFormaFaturamento() {}
    virtual void CadastroFaixaPeriodoInadimplencia() {}
    virtual void CadastroPOS() {}
    virtual void CadastroCredenciadora() {}
    virtual void CadastroBemImobilizado() {}
    virtual void CadastroEnderecoEstoque() {}
    virtual bool CadastroRapidoPessoa(std::shared_ptr<cDPPessoa>& DPPessoa) { return false; }
    virtual void CadastroGrupoApresentacao() {}
    virtual void CadastroPais() {}
    virtual void CadastroGrupoPersonalizado() {}
    // The lock switch follows the same rule as in ConsultasCadastros: when given, it is the
    // caller's own bool variable, which an override can also change.
    virtual void CadastroGrupoPersonalizadoCliente(int32_t& lngIdCliente,
                                                   RefOpcional<bool> bolBloquearMudancaDoCliente = {}) {}
    virtual std::shared_ptr<cDPTipoGrupoPersonalizado> CadastroTipoGrupoPersonalizado() { return nullptr; }
    virtual std::shared_ptr<cDPComissaoFuncaoParticipante> CadastroComissaoFuncaoParticipantes() { return nullptr; }
    virtual std::shared_ptr<cDPComissaoGrupoParticipante> CadastroComissaoGrupoParticipante() { return nullptr; }
    // Both values are plain references, so the percentage must already be an rt::Currency
    // variable; a number written in the call does not bind.
    virtual void CadastroComissaoDefinicao(int32_t& lngIdComissaoDiferenciada,
                                           rt::Currency& curPercentualComissaoGeral) {}
    virtual void CadastroMetaVendasVinculoProduto() {}
    virtual void CadastroDescontoProgressivoValor() {}
    virtual void ConsultaDescontoProgressivoProduto() {}
    virtual std::shared_ptr<cDPListaPrecoCliente> ConsultaListaPrecoCliente() { return nullptr; }
    virtual void CadastroLayoutImportacaoRastreabilidade() {}
    // With only the first argument, an override works on an empty pointer of its own, and whatever
    // it stores there is lost when the call ends. Pass a variable to receive the person's data.
    virtual bool ObtemDadosCompletoPorDefinicaoPessoa(bool bolApenasCRUD,
                                                      RefOpcional<std::shared_ptr<cDPPessoa>> DPPessoa = {},
                                                      bool bolBuscaInativo = false) {
        return false;
    }
    virtual void CadastroNCM() {}
    virtual void CadastroTipoServico() {}
};
