// What the custom figures section says of a VRM avatar: its version, name and authors from its meta,
// and its licence in plain words (the inspection box and the edit dialog show the same lines). The
// licence values are the ones the VRM formats define; a value neither knows is shown as written.
import type { TextsOf } from "./textTable";

export const customFiguresAvatarZh = {
  customFigureAvatar: {
    sectionLabel: "VRM 形象信息",
    version: "VRM {version}",
    name: "形象名称",
    unnamed: "未命名",
    authors: "作者",
    authorSeparator: "、",
    usePermission: "谁可以使用",
    commercialUse: "商业用途",
    licence: "许可协议",
    notStated: "文件没有注明使用许可。",
    avatarPermission: {
      onlyAuthor: "仅作者本人可以用作形象",
      onlySeparatelyLicensedPerson: "仅获得作者另行授权的人可以用作形象",
      everyone: "任何人都可以用作形象",
    },
    commercialUsage: {
      personalNonProfit: "仅限个人非营利使用",
      personalProfit: "个人可以营利使用",
      corporation: "个人和企业都可以商业使用",
    },
    allowedUserName: {
      OnlyAuthor: "仅作者本人可以使用",
      ExplicitlyLicensedPerson: "仅获得作者明确许可的人可以使用",
      Everyone: "任何人都可以使用",
    },
    licenseName: {
      Redistribution_Prohibited: "禁止再分发",
      CC0: "公有领域（CC0）：没有任何限制",
      CC_BY: "知识共享 署名（CC BY）：使用时须署名作者",
      CC_BY_NC: "知识共享 署名-非商业性使用（CC BY-NC）：须署名作者，不得商用",
      CC_BY_SA: "知识共享 署名-相同方式共享（CC BY-SA）：须署名作者，改编后须以相同许可发布",
      CC_BY_NC_SA: "知识共享 署名-非商业性使用-相同方式共享（CC BY-NC-SA）：须署名作者，不得商用，改编后须以相同许可发布",
      CC_BY_ND: "知识共享 署名-禁止演绎（CC BY-ND）：须署名作者，不得修改",
      CC_BY_NC_ND: "知识共享 署名-非商业性使用-禁止演绎（CC BY-NC-ND）：须署名作者，不得商用，不得修改",
      Other: "其他许可：请查看作者提供的条款",
    },
  },
} as const;

export const customFiguresAvatarEn: TextsOf<typeof customFiguresAvatarZh> = {
  customFigureAvatar: {
    sectionLabel: "VRM avatar",
    version: "VRM {version}",
    name: "Avatar",
    unnamed: "Unnamed",
    authors: "Author",
    authorSeparator: ", ",
    usePermission: "Who may use it",
    commercialUse: "Commercial use",
    licence: "Licence",
    notStated: "The file states no licence.",
    avatarPermission: {
      onlyAuthor: "Only the author may use it as an avatar",
      onlySeparatelyLicensedPerson: "Only people the author licenses separately may use it as an avatar",
      everyone: "Anyone may use it as an avatar",
    },
    commercialUsage: {
      personalNonProfit: "Personal, non-profit use only",
      personalProfit: "Personal use, also for profit",
      corporation: "Commercial use by individuals and companies",
    },
    allowedUserName: {
      OnlyAuthor: "Only the author may use it",
      ExplicitlyLicensedPerson: "Only people the author explicitly allows may use it",
      Everyone: "Anyone may use it",
    },
    licenseName: {
      Redistribution_Prohibited: "Redistribution prohibited",
      CC0: "Public domain (CC0): no conditions",
      CC_BY: "Creative Commons Attribution (CC BY): credit the author",
      CC_BY_NC: "Creative Commons Attribution-NonCommercial (CC BY-NC): credit the author, no commercial use",
      CC_BY_SA: "Creative Commons Attribution-ShareAlike (CC BY-SA): credit the author, share changes under the same licence",
      CC_BY_NC_SA:
        "Creative Commons Attribution-NonCommercial-ShareAlike (CC BY-NC-SA): credit the author, no commercial use, share changes under the same licence",
      CC_BY_ND: "Creative Commons Attribution-NoDerivatives (CC BY-ND): credit the author, no changes",
      CC_BY_NC_ND: "Creative Commons Attribution-NonCommercial-NoDerivatives (CC BY-NC-ND): credit the author, no commercial use, no changes",
      Other: "Another licence: see the author's own terms",
    },
  },
};
