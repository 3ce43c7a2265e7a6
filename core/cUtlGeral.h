#pragma once
// General utility procedures shared by every library. The class is
// stateless; callers create an instance where they need one.
//
// Several files implement it (cUtlGeral*.cpp), grouped by subject; keep the
// declarations below in the same groups.

#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ado { class Field; }
namespace rt { class Collection; }
class cObjetoDinamico;
class cDPTipoTributacao;

class cUtlGeral : public rt::Object {
public:
    // --- Replication switches and the registration replication call ---

    // Calls the server function replica_cadastro for the first company
    // marked envia_cadastros = 1; false when there is none or on a failure.
    bool DisparaReplicacaoCadastro();
    // Key "3" equals 1 (a value of 2 still writes Replicacao rows).
    bool VerificaseTrabalhacomReplicacao();
    // Key "4": the store's key prefix under replication.
    uint8_t RetornaAcrescimoSeqReplicacao();

    // --- SQL values and dates ---
    // Values reach SQL as literals (the executed text is also the replicated
    // text). Delimiter mode 1: value then xString1 (a separator); mode 2:
    // xString1 then value (a key such as "codigo = "). Every text goes
    // through preparaTexto.

    std::string sqlNumero(std::string_view statement, int32_t xDelimitador, std::string_view xString1,
                          const rt::Variant& xString2);
    void sqlNumero1(std::string& statement, int32_t xDelimitador, std::string_view xString1,
                    const rt::Variant& xString2);
    std::string sqlTexto(std::string_view statement, int32_t xDelimitador, std::string_view pchave,
                         const rt::Variant& pchave1);
    void sqlTexto1(std::string& statement, int32_t xDelimitador, std::string_view pchave,
                   const rt::Variant& pchave1);
    // Any mode other than 1 counts as 2.
    std::string sqlValor(std::string_view statement, int32_t delimitador, std::string_view pleitura,
                         const rt::Variant& pvalor);
    void sqlValor1(std::string& statement, int32_t delimitador, std::string_view pleitura,
                   const rt::Variant& pvalor);
    // pData: a date, or a date text in the workstation's format; "00:00:00"
    // is written as Null. Returns the statement as a text variant (Empty for
    // an unknown mode).
    rt::Variant sqlData(std::string_view statement, int32_t pDelimitador, std::string_view pString,
                        const rt::Variant& pData);
    rt::Variant sqlData1(std::string& statement, int32_t pDelimitador, std::string_view pString,
                         const rt::Variant& pData);
    // Only a boolean or a number (written bare, True/False or digits);
    // anything else raises 13. Always value, then xString1.
    std::string sqlBoolean(std::string_view statement, int32_t xDelimitador, std::string_view xString1,
                           const rt::Variant& xString2);
    void sqlBoolean1(std::string& statement, int32_t xDelimitador, std::string_view xString1,
                     const rt::Variant& xString2);

    // 'yyyy-mm-dd', or "Null" for "00:00:00" and for what is not a date.
    rt::Variant FormataData(const rt::Variant& Data);
    std::string preparaData(const rt::Date& xData);
    // The one quoting procedure: quotes doubled, then quoted; the exact text
    // "Null" stays the bare word Null.
    std::string preparaTexto(std::string_view xTexto);
    // The same quoting without the "Null" rule: for statements whose every
    // argument is a text (a password, a typed description or the user's
    // answer "Null" is that text, not a missing value).
    static std::string TextoCitado(std::string_view xTexto);
    // "#######0.0000000" with a point under every regional setting; a value
    // that is not numeric is first replaced by 0 in the caller's variable.
    rt::Variant fValidaValor2(rt::Variant& valor_x);
    rt::Variant EnviaBanco(const rt::Variant& xvalor);
    rt::Variant RetiraAspaSimples(const rt::Variant& x_campo);

    rt::Variant VerificaNulo(ado::Field& Campo);
    rt::Variant TrataNulos(const rt::Variant& xvalor, bool bolData);
    std::string RecebeData(const rt::Date& pData);
    rt::Date EnviaData(const rt::Variant& pData);
    std::string ChecaData(const rt::Variant& pData);

    // The decimal literal of a number ("1234.5000000"), regional settings
    // aside.
    static std::string LiteralDecimal(const rt::Variant& valor);

    // --- Numbers, masks and texts ---
    // A typed amount whatever its separators: the rightmost separator is the
    // decimal point ("1.234,56" and "1,234.56" are 1234.56); the caller's
    // text becomes the normalised form.
    double fValidaValor(std::string& valor_x);
    // "##,###,##0.0000"; a non-numeric value is first set to 0.
    rt::Variant fValidaValorQuantidade(rt::Variant& valor_x);
    // "##,###,##0.00"; above 100 becomes 100, non-numeric 0 (in the caller's
    // variable too).
    rt::Variant fConvertePorcentagem(rt::Variant& valor_x);
    std::string CasasDecimais(uint8_t bytQtdeCasasDecimais);
    // Cut towards minus infinity: 1.239 gives 1.23, -1.231 gives -1.24.
    rt::Currency Truncar(rt::Currency Valor, int16_t CasasDecimais);
    // "#######0.00..." with a point; an empty count becomes "2".
    rt::Variant TrocaVirgulaPorPonto(rt::Variant& valor_x, std::string& strCasasDescimais);
    rt::Variant MascaraData(std::string_view Data);
    rt::Variant MascaraMesAno(std::string_view Data);
    std::string AutoCompletarDataComAno(std::string_view strData);
    rt::Date VerificaDataCompleta(std::string_view pData);
    std::string MascaraGrupo(std::string_view strCodigo, std::string_view strNivel1, std::string_view strNivel2,
                             std::string_view strNivel3);
    // Mode 1: the edit mask for the text's length; mode 2: the phone with
    // a three-place area code (TelefoneMascarado.h); any other mode: the
    // text unchanged.
    std::string FormataTelefone(std::string_view strFormataTelefone, uint8_t strMskRelatorio);
    std::string fMascaraContaContabil(std::string_view nConta, std::string_view strNivelPlano,
                                      std::string_view strFormaPlano);
    std::string fDesmascaraContaContabil(std::string_view nConta);
    bool ValidaContaContabilPorContaBase(std::string_view strContaContabil, std::string_view strContaBase);
    rt::Variant RetiraCaracter(const rt::Variant& x_inscricao);
    rt::Variant RetiraCaracterIII(const rt::Variant& x_inscricao);
    // Keystroke filter: anything but a digit or backspace becomes 0.
    void ValidaInteiro(int16_t& tecla);
    // The leading number of a text ("." as the decimal point, 0 when there
    // is none) written back in digits: "12" , "12.5", "0". The form numbers
    // read from typed text take in SQL.
    static std::string TextoNumeroLido(std::string_view texto);

    // --- Amount in words, calendar and interest ---
    // Up to 9.999.999.999,99; a larger amount raises 6 rather than print a
    // wrong text on a legal document. With bolNumeral only the whole number.
    std::string FazExtenso(rt::Currency valor_x, bool bolNumeral);
    std::string RetornaMesPorExtenso(const rt::Date& dtData);
    // The month's last day as "yyyy-mm-dd"; strData becomes "yyyymmdd".
    std::string FimdoMes(std::string& strData);
    bool Bissexto(int16_t intAno);
    // The amount with compound interest at the daily rate juros (percent),
    // compounded every 30 days; xopcao 1 gives the interest alone.
    rt::Currency CalculaJurosCompostos(int32_t Dias, rt::Currency juros, rt::Currency Valor, uint8_t xopcao);

    // --- Log-in values, screens, registry, XML and lookups ---
    int32_t RetornaCodigoEmpresaLogada();
    int32_t RetornaCodigoUsuarioLogado();
    // Asks the screen registry (IRegistroTelas) for a window with that exact
    // caption; when there is one the user is told and the answer is true.
    bool VerificaTelaAberta(std::string_view strNomeForm, std::string_view strMensagem);
    rt::Variant SaveString(int32_t hkey, std::string_view strPath, std::string_view strValue,
                           std::string_view strData);
    // "" when there is no value or it is not a text.
    rt::Variant GetString(int32_t hkey, std::string_view strPath, std::string_view strValue);
    std::string RetornaTagXML(std::string_view strCaminhoXML, std::string_view Tag);
    std::string ObtenhaDescricaodaCFOP(std::string_view strReferencia);
    int16_t ObtenhaCodigoEstado(std::string_view strDescricao);
    // The reversible shift of stored passwords (over the 8-bit code of each
    // character; see DeslocamentoSenha). Kriptografa also turns the caller's
    // text to capitals and leaves the result in it.
    std::string Kriptografa(std::string& x_senha);
    std::string DesKriptografa(std::string_view x_senha);
    // The shift amount: a setting (RETAGUARDA_DESLOCAMENTO_SENHA, else the
    // built-in default), the same for every store that shares the data.
    static int DeslocamentoSenha();
    static void DefineDeslocamentoSenha(int deslocamento);
    rt::Variant KeyExistis(const std::shared_ptr<rt::Collection>& colColecao, std::string_view strKey);
    // Tabela and Campo must be plain identifiers (optionally schema.name).
    bool VerificaDuplicidadeCad(std::string_view Tabela, std::string_view Codigo, std::string_view descricao,
                                std::string_view Campo, std::string_view Estado);
    std::string retornaVersaoAplicativo();
    // True for a plain SQL identifier, optionally qualified once ("schema.tabela").
    static bool IdentificadorValido(std::string_view nome);
    // Raises 5 with a clear text when the name is not a plain identifier.
    static void ExigeIdentificador(std::string_view nome);

    // --- Dynamic objects and tax-kind descriptions ---
    // A name added twice is reported; the first value stays.
    void AdicionaAtributosDinamicamente(std::string_view strNomeAtributo, const rt::Variant& strValorAtributo,
                                        const std::shared_ptr<cObjetoDinamico>& obj);
    rt::Variant CarregaDescricaoTipoTributacao(const std::shared_ptr<cDPTipoTributacao>& cColTipoTributacao);
};
